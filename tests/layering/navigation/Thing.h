#pragma once

// A folder above may name the one below in every form.
#include "app/Wrong.h"
#include <app/Wrong.h>
#include "../app/Wrong.h"
