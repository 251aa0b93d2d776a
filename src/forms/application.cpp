#include "forms/application.h"
