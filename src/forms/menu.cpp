#include "forms/menu.h"
