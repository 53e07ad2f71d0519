#pragma once

// Each way a header of a folder above can be named; the check must report every line.
#include "navigation/Thing.h"
#include <navigation/Thing.h>
#include "../navigation/Thing.h"
#include "./../navigation/Thing.h"
#include "parts/../../navigation/Thing.h"
# include "navigation/Thing.h" // a blank after the hash
#  include   <navigation/Thing.h>
	#	include	"../navigation/Thing.h"
#include"navigation/Thing.h"
#include<navigation/Thing.h>
