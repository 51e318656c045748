#pragma once
// Orbital positions: where a satellite stands, as the list stores it and as the public
// transponder tables name it. A position is an int in tenths of a degree, east positive
// and west negative: 1055 is 105.5°E, -300 is 30.0°W.

#include "records.h"

#include <optional>
#include <string>
#include <string_view>

// The satellite's position. u32Longitude holds tenths of a degree as the user typed them
// (130 for 13.0°E); west is either the West flag or a negative number typed in the box.
int satPosition(const SatRecord &s);

// "105.5E", "30.0W", "0.0E".
std::string positionText(int tenths);

// Reads a position as a user or a table file name writes it: "105.5E", "30W", "30.0w",
// "105.5" (east) or "-30" (west), at most 180 degrees; more than one decimal is rounded to
// tenths. Anything else (spaces, a sign together with E/W, no digits) gives nullopt.
std::optional<int> parsePosition(std::string_view text);

// The angle between two positions around the orbit, in tenths (0 to 1800).
int positionDistance(int a, int b);

// Positions at most this far apart are the same orbital slot: co-located satellites (the
// four at 19.2°E) share their tables, and a position typed a little off still finds its
// table, while neighbours half a degree away (115.5°E and 116.0°E) stay apart.
constexpr int kSamePositionTenths = 3;
