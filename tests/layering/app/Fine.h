#pragma once

// Headers of the folder itself and of outside libraries, in every form: none may be reported.
#include "app/Wrong.h"
#include <app/Wrong.h>
#include "Wrong.h"
#include "../app/Wrong.h"
#include "parts/Part.h"
#include <QWidget>
#include <vorbis/vorbisfile.h>
