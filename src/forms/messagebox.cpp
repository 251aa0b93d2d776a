#include "forms/messagebox.h"
