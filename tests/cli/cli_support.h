#pragma once
// What the qvt-cli tests share: running the built binary, a scratch folder per test,
// small builders for channel lists, and readers for the JSON and CSV the tool prints.

#include "builders.h"
#include "userdb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace clitest {

struct RunResult
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with the arguments (no shell in between) and collects what it printed.
RunResult runProgram(const std::string &path, const std::vector<std::string> &args);
// runProgram on the built qvt-cli.
RunResult runCli(const std::vector<std::string> &args);

std::string readFile(const std::filesystem::path &path);
void writeFile(const std::filesystem::path &path, const std::string &bytes);

// A scratch folder, removed after the test; diagnostics of the in-process core are off.
class CliTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    std::string path(const std::string &name) const { return (m_dir / name).string(); }
    // Where qvt-cli keeps versions during the test (XDG_DATA_HOME points beside the folder).
    std::string versionsRoot() const { return m_dir.string() + "-data/Velorin/Velorin/versions"; }
    // The editor's settings file that qvt-cli reads during the test (XDG_CONFIG_HOME).
    std::string editorSettingsFile() const
    {
        return m_dir.string() + "-data/config/Velorin/Velorin.conf";
    }

    // Runs and checks the failure contract: exit 1, nothing on stdout, exactly one line on
    // stderr that starts with "qvt-cli: ". Returns that line without its newline.
    std::string expectFailure(const std::vector<std::string> &args);

private:
    std::filesystem::path m_dir;
};

// A small channel list built row by row (tb::DbBuilder, new records). Names are raw bytes
// (GBK for Chinese); a program's service id is 100 + its row.
class DbBuilder : public tb::DbBuilder
{
public:
    int sat(const std::string &name) { return tb::DbBuilder::sat(name); }
    int tp(int sat, const std::string &name, uint16_t freq = 11778, uint16_t symbolRate = 27500,
           uint8_t pol = 1)
    {
        return tb::DbBuilder::tp(sat, name, freq, symbolRate, pol);
    }
    int prog(int tp, const std::string &name, uint8_t type = 1)
    {
        return tb::DbBuilder::prog(tp, name, type, static_cast<uint16_t>(100 + db().numProgs()));
    }
    // Written with the core's writer.
    void write(const std::string &path);
};

// Loads a file with the core's loader; fails the test when it is refused.
std::unique_ptr<UserDb> loadFile(const std::string &path);

// "name:tp:sat" per program in table order, joined by spaces, from names in ASCII.
std::string programOrder(const UserDb &db);
std::string programNames(const UserDb &db);

// A parsed JSON value.
struct Json
{
    using Object = std::map<std::string, Json>;
    using Array = std::vector<Json>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> v;

    bool isObject() const { return std::holds_alternative<Object>(v); }
    const Object &obj() const { return std::get<Object>(v); }
    const Array &arr() const { return std::get<Array>(v); }
    const std::string &str() const { return std::get<std::string>(v); }
    double num() const { return std::get<double>(v); }
    const Json &operator[](const std::string &key) const { return obj().at(key); }
    const Json &operator[](std::size_t i) const { return arr().at(i); }
};

// Parses a whole JSON text; throws std::runtime_error on anything malformed.
Json parseJson(const std::string &text);

// Parses CSV (RFC 4180: quoted fields, doubled quotes, CRLF or LF line ends) into rows.
std::vector<std::vector<std::string>> parseCsv(const std::string &text);

} // namespace clitest
