#include "platform/program_start.h"
