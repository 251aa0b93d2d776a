#include "forms/control.h"
