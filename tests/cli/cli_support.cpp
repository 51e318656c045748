/*
 * Runs the command-line program as a child process and gives the tests what they need around it: a
 * scratch folder for each test, lists written to and loaded from files, and parsers for the
 * output. A test typically fills a DbBuilder, writes it into the scratch folder, calls runCli and
 * then compares the RunResult, parses its text or loads the file that was produced. SetUp has to
 * run before any child is started, because the environment it sets is inherited by the children
 * and keeps their data out of the user's folders.
 */
#include "cli_support.h"

#include "diag.h"
#include "loader.h"
#include "writer.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace clitest {

namespace {

// A file descriptor on a fresh temporary file, unlinked at once: the child writes to it,
// the parent reads it back from the start.
int tempFd()
{
    // An empty TMPDIR counts as unset; otherwise the template would start at the root folder.
    const char *tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/qvtcli-out-XXXXXX";
    // mkstemp writes the final name over the six X characters, so it needs the string's own buffer
    // and not a constant.
    const int fd = mkstemp(templ.data());
    if (fd < 0)
        throw std::runtime_error("mkstemp failed");
    // The open descriptor keeps the file alive after its name is gone, so nothing is left on disk
    // even if the test process dies.
    unlink(templ.c_str());
    return fd;
}

// Reads the whole file and closes the descriptor, so it can be called once for each tempFd. A read
// error ends the text just as the end of the file does.
std::string readFd(int fd)
{
    std::string text;
    // Parent and child share one file offset across the fork, and the child's writing has left it
    // at the end. Without the seek nothing would be read.
    lseek(fd, 0, SEEK_SET);
    char buf[65536];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    return text;
}

} // namespace

RunResult runCli(const std::vector<std::string> &args)
{
    return runProgram(QVT_CLI_PATH, args);
}

// Runs the program at the given path and waits for it to end. The exit code is the child's own,
// 127 if it could not be started, or -1 if a signal ended it, which includes the alarm set below.
RunResult runProgram(const std::string &path, const std::vector<std::string> &args)
{
    std::vector<std::string> argvStore;
    argvStore.push_back(path);
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    // The pointers lead into the strings of argvStore, so that vector must be complete before the
    // first is taken; growing it later could move the strings.
    std::vector<char *> argv;
    for (std::string &a : argvStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // Files take output of any length while the parent sits in waitpid. With pipes, a child that
    // filled one would block and neither side would go on.
    const int outFd = tempFd();
    const int errFd = tempFd();
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(outFd, STDOUT_FILENO);
        dup2(errFd, STDERR_FILENO);
        // A run that never ends (an endless input read to its end) fails the test instead
        // of hanging it; the alarm outlives the exec.
        alarm(120);
        // execv returns just on failure. _exit then ends the child without running exit handlers
        // or flushing buffers copied from the test process, which could otherwise print the
        // parent's output twice.
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = readFd(outFd);
    r.err = readFd(errFd);
    return r;
}

// Binary mode keeps the bytes as they are, so results can be compared exactly. A file that cannot
// be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the file if it exists. The folder must be there already, as an output stream does not
// create one.
void writeFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void CliTest::SetUp()
{
    setDiagSink({});
    std::string templ = (std::filesystem::temp_directory_path() / "qvtcli-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    // mkdtemp has put the real name into templ, and the sibling folder's name is derived from it
    // below. TearDown forms the same "-data" name again, so the two must stay in step.
    m_dir = templ;
    // Versions that qvt-cli keeps go to the scratch folder, never the user's own data.
    // A folder beside the scratch one, so that listings of the scratch folder stay as they were.
    ::setenv("XDG_DATA_HOME", (templ + "-data").c_str(), 1);
    // The editor's settings (where the versions store's folder and limits are set) are the
    // test's own too.
    ::setenv("XDG_CONFIG_HOME", (templ + "-data/config").c_str(), 1);
}

// The error_code overloads keep a failed cleanup from throwing. The data folder may never have
// been created, which remove_all does not treat as an error.
void CliTest::TearDown()
{
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
    std::filesystem::remove_all(m_dir.string() + "-data", ec);
}

// Checks the form shared by failures with exit code 1: nothing on stdout and a single prefixed
// line on stderr. The line is returned without its newline for the caller to compare. The checks
// do not stop the test, so the text comes back even if one fails.
std::string CliTest::expectFailure(const std::vector<std::string> &args)
{
    const RunResult r = runCli(args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("qvt-cli: ", 0), 0u) << r.err;
    EXPECT_TRUE(!r.err.empty() && r.err.back() == '\n') << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "more than one line: " << r.err;
    std::string line = r.err;
    // Guards against empty output, on which back and pop_back would be undefined.
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    return line;
}

// A failed write marks the test as failed, but ASSERT returns from this method alone and the test
// goes on to its next step.
void DbBuilder::write(const std::string &path)
{
    EditState es;
    std::string error;
    ASSERT_EQ(writeDbFile(db(), es, path, &error), 0) << error;
}

// The database is returned even if loading failed. The failure is recorded with the loader's text,
// and the caller still gets a pointer it can use.
std::unique_ptr<UserDb> loadFile(const std::string &path)
{
    auto db = std::make_unique<UserDb>();
    EditState es;
    const LoadResult r = loadDbFile(*db, es, path);
    EXPECT_TRUE(r.ok()) << path << ": " << loadErrorText(r);
    return db;
}

namespace {
// Takes the array by reference so that its size N is known. A name that fills the field has no
// terminating zero, and then all N characters are used; the bounded memchr never looks past them.
template<std::size_t N>
std::string nameOf(const char (&field)[N])
{
    const void *end = std::memchr(field, 0, N);
    return std::string(field, end ? static_cast<const char *>(end) - field : N);
}
} // namespace

// Joins the names in row order with one space between them; a list without programs gives an empty
// string.
std::string programNames(const UserDb &db)
{
    std::string s;
    for (int i = 0; i < db.numProgs(); ++i)
        s += (i ? " " : "") + nameOf(db.progs[i].acName);
    return s;
}

// Follows each program's index to its transponder and from there to the satellite, giving entries
// such as "e:ARD:Astra". That shows whether the links still hold after rows were removed or moved.
// The indices are used unchecked, so the list must be consistent.
std::string programOrder(const UserDb &db)
{
    std::string s;
    for (int i = 0; i < db.numProgs(); ++i) {
        const ProgRecord &p = db.progs[i];
        const TpRecord &t = db.tps[p.u16TpIndex];
        s += (i ? " " : "") + nameOf(p.acName) + ":" + nameOf(t.acName) + ":"
             + nameOf(db.sats[t.u16SatIndex].acName);
    }
    return s;
}

// ---- JSON ----

namespace {

// A recursive descent parser: value looks at the next character and hands over to the method for
// that kind, and object and array call value again for their contents. m_pos is the shared
// position and moves forward as text is accepted. Errors are thrown as runtime_error with the
// offset.
class JsonParser
{
public:
    explicit JsonParser(const std::string &text) : m_s(text) {}

    // Requires the text to be one value and nothing more: "{}\n" passes, "{} x" fails.
    Json parseAll()
    {
        Json v = value();
        ws();
        if (m_pos != m_s.size())
            fail("trailing characters");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string &why) const
    {
        throw std::runtime_error("JSON: " + why + " at offset " + std::to_string(m_pos));
    }
    void ws()
    {
        // strchr also finds the terminating zero of its set, so the last condition keeps a zero
        // byte from counting as white space.
        while (m_pos < m_s.size() && std::strchr(" \t\r\n", m_s[m_pos]) && m_s[m_pos])
            ++m_pos;
    }
    // Skips white space and returns the next character without consuming it. Literals and numbers
    // rely on this, since they start at m_pos without skipping anything themselves.
    char peek()
    {
        ws();
        if (m_pos >= m_s.size())
            fail("unexpected end");
        return m_s[m_pos];
    }
    void expect(char c)
    {
        if (peek() != c)
            fail(std::string("expected '") + c + "'");
        ++m_pos;
    }
    bool literal(const char *word)
    {
        const std::size_t n = std::strlen(word);
        if (m_s.compare(m_pos, n, word) != 0)
            return false;
        m_pos += n;
        return true;
    }

    Json value()
    {
        const char c = peek();
        if (c == '{')
            return object();
        if (c == '[')
            return array();
        if (c == '"')
            return Json{string()};
        if (literal("true"))
            return Json{true};
        if (literal("false"))
            return Json{false};
        if (literal("null"))
            return Json{nullptr};
        return number();
    }

    Json object()
    {
        expect('{');
        Json::Object o;
        if (peek() == '}') {
            ++m_pos;
            return Json{o};
        }
        for (;;) {
            if (peek() != '"')
                fail("expected a key");
            std::string key = string();
            expect(':');
            // emplace refuses a key that is already there, so repeated keys are an error instead
            // of one silently hiding the other.
            if (!o.emplace(key, value()).second)
                fail("duplicate key " + key);
            // After a comma the loop demands another key, so a trailing comma as in {"a":1,} is
            // rejected.
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            expect('}');
            return Json{o};
        }
    }

    Json array()
    {
        expect('[');
        Json::Array a;
        // The empty array is handled first because value would reject the closing bracket; for the
        // same reason [1,] fails.
        if (peek() == ']') {
            ++m_pos;
            return Json{a};
        }
        for (;;) {
            a.push_back(value());
            if (peek() == ',') {
                ++m_pos;
                continue;
            }
            expect(']');
            return Json{a};
        }
    }

    // Last choice of value, so an unknown character also ends up here and is reported when the run
    // is empty. Numbers become doubles, which hold whole numbers exactly up to 2^53.
    Json number()
    {
        const std::size_t start = m_pos;
        if (m_pos < m_s.size() && m_s[m_pos] == '-')
            ++m_pos;
        while (m_pos < m_s.size() && std::strchr("0123456789.eE+-", m_s[m_pos]) && m_s[m_pos])
            ++m_pos;
        if (start == m_pos)
            fail("unexpected character");
        return Json{std::stod(m_s.substr(start, m_pos - start))};
    }

    std::string string()
    {
        expect('"');
        std::string out;
        for (;;) {
            if (m_pos >= m_s.size())
                fail("unterminated string");
            const char c = m_s[m_pos++];
            if (c == '"')
                return out;
            // The cast matters where char is signed: the bytes of UTF-8 text from 0x80 up would be
            // negative and pass for control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                fail("raw control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_s.size())
                fail("unterminated escape");
            const char e = m_s[m_pos++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                if (m_pos + 4 > m_s.size())
                    fail("short \\u escape");
                const auto cp =
                    static_cast<unsigned>(std::stoul(m_s.substr(m_pos, 4), nullptr, 16));
                m_pos += 4;
                // Half of a surrogate pair has no UTF-8 form of its own, and pairs are not joined
                // here, so both halves are refused.
                if (cp >= 0xd800 && cp <= 0xdfff)
                    fail("surrogates are not expected here");
                // Encodes the code point as one, two or three bytes of UTF-8. For 4e2d the last
                // branch gives 0xe4, 0xb8 and 0xad.
                if (cp < 0x80) {
                    out += static_cast<char>(cp);
                } else if (cp < 0x800) {
                    out += static_cast<char>(0xc0 | (cp >> 6));
                    out += static_cast<char>(0x80 | (cp & 0x3f));
                } else {
                    out += static_cast<char>(0xe0 | (cp >> 12));
                    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
                    out += static_cast<char>(0x80 | (cp & 0x3f));
                }
                break;
            }
            default:
                fail("bad escape");
            }
        }
    }

    // A reference, not a copy: the text must outlive the parser, as it does in parseJson, where
    // the parser is a temporary.
    const std::string &m_s;
    std::size_t m_pos = 0;
};

} // namespace

Json parseJson(const std::string &text)
{
    return JsonParser(text).parseAll();
}

// Splits CSV into rows of fields, where quoted fields may contain commas, newlines and doubled
// quotes. The line a,"b ""x"", c" gives the two fields a and b "x", c.
std::vector<std::vector<std::string>> parseCsv(const std::string &text)
{
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    // Tells an empty quoted field from no field at all: a line holding just "" yields one empty
    // field, a blank line yields a row without fields. It also makes a quote count as opening at
    // the start of a field and as plain text further on.
    bool fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
            fieldStarted = false;
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // The carriage return of a line ending is dropped and the newline after it closes the
            // row. One that stands alone is kept as data.
            continue;
        } else if (c == '\n') {
            // A row that already has fields gets one more even if nothing followed the last comma,
            // so "a," has two fields.
            if (fieldStarted || !row.empty())
                row.push_back(field);
            rows.push_back(row);
            row.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Takes in a last row that has no newline; after a final newline both conditions are false and
    // no extra row appears.
    if (fieldStarted || !row.empty()) {
        row.push_back(field);
        rows.push_back(row);
    }
    return rows;
}

} // namespace clitest
