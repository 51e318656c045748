/*
 * Sorts the words after a command into positional arguments and options, checked against the
 * option lists the caller passes. The constructor does all the parsing and throws Failure at the
 * first bad word; the queries only read what it stored. Options keep their order and their
 * repeats, which value() relies on to pick the last.
 */
#include "cli.h"

#include <algorithm>

namespace cli {

namespace {
bool contains(const std::vector<std::string_view> &list, std::string_view s)
{
    return std::find(list.begin(), list.end(), s) != list.end();
}
} // namespace

Args::Args(std::string_view command, const std::vector<std::string> &words,
           std::vector<std::string_view> valueOptions, std::vector<std::string_view> flagOptions)
    : m_command(command)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &w = words[i];
        // An option needs two dashes, so "-5" and "-" stay positional; after a "--" even "--help"
        // does.
        if (optionsEnded || w.size() < 2 || w.compare(0, 2, "--") != 0) {
            m_positional.push_back(w);
            continue;
        }
        if (w == "--") {
            optionsEnded = true;
            continue;
        }
        // Parsing goes on after it, so a later unknown option still throws.
        if (w == "--help") {
            m_help = true;
            continue;
        }
        const std::size_t eq = w.find('=');
        const std::string name = w.substr(0, eq);
        if (contains(valueOptions, name)) {
            std::string value;
            if (eq != std::string::npos) {
                value = w.substr(eq + 1);
            } else if (i + 1 < words.size()) {
                // The next word is taken whatever it looks like, even "--help" or "--"; a word
                // that ends in "=" gives an empty value instead.
                value = words[++i];
            } else {
                throw Failure(m_command + ": option " + name + " needs a value");
            }
            m_options.emplace_back(name, value);
        } else if (contains(flagOptions, name) && eq == std::string::npos) {
            m_options.emplace_back(name, std::string());
        } else {
            // A known flag written with a value, such as "--flag=1", ends here too.
            throw Failure(m_command + ": unknown option " + w + "; try 'qvt-cli " + m_command
                          + " --help'");
        }
    }
}

bool Args::has(std::string_view option) const
{
    return std::any_of(m_options.begin(), m_options.end(),
                       [&](const auto &o) { return o.first == option; });
}

std::string Args::value(std::string_view option, std::string_view fallback) const
{
    // The last one given wins, as with most command-line tools.
    for (auto it = m_options.rbegin(); it != m_options.rend(); ++it) {
        if (it->first == option)
            return it->second;
    }
    return std::string(fallback);
}

void Args::expectPositional(std::size_t min, std::size_t max, std::string_view usage) const
{
    if (m_positional.size() < min)
        throw Failure(m_command + ": missing argument; usage: " + std::string(usage));
    if (m_positional.size() > max)
        throw Failure(m_command + ": unexpected argument '" + m_positional[max]
                      + "'; usage: " + std::string(usage));
}

} // namespace cli
