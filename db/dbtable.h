#pragma once
// The three tables of the channel database as a value, for results that point at a record
// (problems of the list check, duplicate groups, differences between two lists).

#include <cstdint>

enum class DbTable : uint8_t {
    Satellites,
    Transponders,
    Programs,
};

// "satellites", "transponders" or "programs": the word the CLI prints and its JSON carries.
constexpr const char *dbTableName(DbTable t)
{
    switch (t) {
    case DbTable::Satellites: return "satellites";
    case DbTable::Transponders: return "transponders";
    case DbTable::Programs: return "programs";
    }
    return "";
}
