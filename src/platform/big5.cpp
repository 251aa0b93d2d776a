#include "platform/big5.h"
