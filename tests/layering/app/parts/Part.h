#pragma once

#include "../Fine.h"
#include "../../app/Fine.h"
