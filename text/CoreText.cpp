#include "CoreText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// The core's messages, word for word, with %1, %2... where the core puts a value. Keep in
// step with the core's texts: a message changed there is no longer found here and shows
// in English.
const char *const kMessages[] = {
    // renaming by a regular expression (db/bulk), with RE2's reasons
    QT_TRANSLATE_NOOP("CoreText", "The regular expression \"%1\" is not valid: %2."),
    QT_TRANSLATE_NOOP("CoreText", "%1 (lookahead is not supported)"),
    QT_TRANSLATE_NOOP("CoreText", "%1 (lookbehind is not supported; a named capture is "
                                  "written (?P<name>...))"),
    QT_TRANSLATE_NOOP("CoreText", "%1 (a pattern cannot refer back to a capture; the "
                                  "replace text can, as %2)"),
    QT_TRANSLATE_NOOP("CoreText", "missing ): %1"),
    QT_TRANSLATE_NOOP("CoreText", "missing ]: %1"),
    QT_TRANSLATE_NOOP("CoreText", "unexpected ): %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid escape sequence: %1"),
    QT_TRANSLATE_NOOP("CoreText", "trailing \\: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid character class: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid character class range: %1"),
    QT_TRANSLATE_NOOP("CoreText", "bad repetition operator: %1"),
    QT_TRANSLATE_NOOP("CoreText", "no argument for repetition operator: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid repetition size: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid perl operator: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid named capture group: %1"),
    QT_TRANSLATE_NOOP("CoreText", "invalid UTF-8: %1"),
    // loading a channel list (db/loader)
    QT_TRANSLATE_NOOP("CoreText", "The file does not exist, so no channel list was loaded."),
    QT_TRANSLATE_NOOP("CoreText",
                      "This is a folder, not a file, so no channel list was loaded."),
    QT_TRANSLATE_NOOP("CoreText", "You have no permission to read the file, so no channel "
                                  "list was loaded."),
    QT_TRANSLATE_NOOP("CoreText",
                      "This is %1, not a regular file, so nothing was read from it."),
    QT_TRANSLATE_NOOP("CoreText", "a character device"),
    QT_TRANSLATE_NOOP("CoreText", "a block device"),
    QT_TRANSLATE_NOOP("CoreText", "a FIFO (named pipe)"),
    QT_TRANSLATE_NOOP("CoreText", "a socket"),
    QT_TRANSLATE_NOOP("CoreText",
                      "The file could not be read (%1), so no channel list was loaded."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The file could not be opened or read, so no channel list was loaded."),
    QT_TRANSLATE_NOOP("CoreText", "The file is empty (0 bytes), so it holds no channel list."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The file is only %1 bytes long, shorter than the %2-byte header and "
                      "count block of a channel list, so it is not a channel list."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The file is not a channel list: its first bytes are not the header of "
                      "a receiver's channel list, so nothing was loaded."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The file is shorter than its header announces: %1 satellites, %2 "
                      "transponders and %3 programs need %4 bytes, but the file has only %5. "
                      "It may have been cut off, so it was not loaded."),
    QT_TRANSLATE_NOOP("CoreText", "The file could not be loaded."),
    // refusals of the edit commands (db/commands, db/bulk, db/progsort, db/tp_import)
    QT_TRANSLATE_NOOP("CoreText", "No name changes."),
    QT_TRANSLATE_NOOP("CoreText", "No program is chosen."),
    QT_TRANSLATE_NOOP("CoreText", "The list shows no program: keeping only what it shows "
                                  "would delete every program."),
    QT_TRANSLATE_NOOP("CoreText", "The list shows no program to delete."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The list shows all %1 programs: there is nothing to delete."),
    QT_TRANSLATE_NOOP("CoreText", "The list shows all 1 program: there is nothing to delete."),
    QT_TRANSLATE_NOOP("CoreText", "No transponder has index %1."),
    QT_TRANSLATE_NOOP("CoreText", "No program has key %1."),
    QT_TRANSLATE_NOOP("CoreText", "No selected key names a program."),
    QT_TRANSLATE_NOOP("CoreText", "Some of the selected programs are not in this list."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder names satellite row %1, which does not exist."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The program names transponder index %1, which does not exist."),
    QT_TRANSLATE_NOOP("CoreText", "The satellite table is full: a channel list holds at most "
                                  "%1 satellites. Delete a satellite before adding another."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder table is full: a channel list holds at most %1 "
                      "transponders. Delete a transponder before adding another."),
    QT_TRANSLATE_NOOP("CoreText", "The satellite is already at row %1."),
    QT_TRANSLATE_NOOP("CoreText", "The transponder is already at that place."),
    QT_TRANSLATE_NOOP("CoreText", "The places under the transponder's satellite go from 0 "
                                  "to %1."),
    QT_TRANSLATE_NOOP("CoreText", "The list already holds exactly these records."),
    QT_TRANSLATE_NOOP("CoreText", "Only TV and radio programs can be stored."),
    QT_TRANSLATE_NOOP("CoreText", "A program names a transponder that does not exist."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The transponder at %1 MHz has no polarization the list knows."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The list shows fewer than two programs: there is nothing to sort."),
    QT_TRANSLATE_NOOP("CoreText", "Satellite row %1 does not exist."),
    QT_TRANSLATE_NOOP("CoreText", "The satellite already has the transponder %1."),
    // the list check (db/check), with the kind of record it names
    QT_TRANSLATE_NOOP("CoreText", "The %1 has no name, so the receiver shows an empty line "
                                  "for it; give it a name."),
    QT_TRANSLATE_NOOP("CoreText",
                      "The %1's name has bytes that are not valid GBK, the receiver's character "
                      "set, so it will likely show garbled characters; type the name again."),
    QT_TRANSLATE_NOOP("CoreText", "satellite"),
    QT_TRANSLATE_NOOP("CoreText", "transponder"),
    QT_TRANSLATE_NOOP("CoreText", "program"),
};

struct Known
{
    const char *source;
    QRegularExpression pattern;
    std::vector<int> order; // the placeholder number of each captured value, in order
    qsizetype fixed = 0;    // characters outside the placeholders
};

const std::vector<Known> &knownMessages()
{
    static const std::vector<Known> known = [] {
        static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
        std::vector<Known> list;
        for (const char *source : kMessages) {
            const QString text = QString::fromUtf8(source);
            Known k{source, {}, {}, 0};
            QString re = QStringLiteral("^");
            qsizetype at = 0;
            for (auto it = placeholder.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                re += QRegularExpression::escape(text.mid(at, m.capturedStart() - at));
                re += QStringLiteral("(.+?)");
                k.order.push_back(m.captured(1).toInt());
                k.fixed += m.capturedStart() - at;
                at = m.capturedEnd();
            }
            re += QRegularExpression::escape(text.mid(at)) + QStringLiteral("$");
            k.fixed += text.size() - at;
            k.pattern = QRegularExpression(
                re, QRegularExpression::DotMatchesEverythingOption);
            list.push_back(std::move(k));
        }
        // The pattern with the most fixed words first: "%1 (lookahead is not supported)"
        // before a pattern that would take the whole sentence as one value.
        std::stable_sort(list.begin(), list.end(),
                         [](const Known &a, const Known &b) { return a.fixed > b.fixed; });
        return list;
    }();
    return known;
}

QString translated(const QString &english, int depth)
{
    if (english.isEmpty() || depth > 3)
        return english;
    for (const Known &k : knownMessages()) {
        const QRegularExpressionMatch m = k.pattern.match(english);
        if (!m.hasMatch())
            continue;
        QString values[10];
        for (std::size_t i = 0; i < k.order.size(); ++i)
            values[k.order[i]] = translated(m.captured(int(i) + 1), depth + 1);
        // One pass over the translation, so a value holding "%2" stays as it is.
        const QString words = QCoreApplication::translate("CoreText", k.source);
        QString out;
        out.reserve(words.size() + english.size());
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words[i] == u'%' && i + 1 < words.size() && words[i + 1] >= u'1'
                && words[i + 1] <= u'9') {
                out += values[words[i + 1].unicode() - u'0'];
                ++i;
            } else {
                out += words[i];
            }
        }
        return out;
    }
    return english;
}

} // namespace

QString coreText(const QString &english)
{
    return translated(english, 0);
}

QString coreText(const std::string &english)
{
    return translated(QString::fromStdString(english), 0);
}
