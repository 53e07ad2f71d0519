#pragma once

#include "app/Wrong.h"
