#pragma once

#include "navigation/Thing.h"
