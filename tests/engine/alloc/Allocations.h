// How many allocations this program has made so far: its own program, because Allocations.cpp
// replaces the global allocation functions to count them.
#pragma once

long Allocations();
