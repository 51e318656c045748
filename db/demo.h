#pragma once
// Plausible demo databases for first runs, tests and benchmarks.

#include "userdb.h"

// Fills db (cleared first) with a few real-looking satellites, transponders and programs;
// some names are Chinese (GBK bytes), some Latin. With max, every table is filled to its
// capacity: 100 satellites, 2500 transponders, 6500 TV + 1470 radio programs. The result
// is deterministic and consistent (indexes equal rows).
void makeDemoDb(UserDb &db, bool max);
