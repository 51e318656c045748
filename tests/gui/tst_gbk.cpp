// The editor's GBK decoding: with its cache of recent texts it gives what the uncached
// conversion gives, also when many different names share the cache's slots.

#include "text/gbk.h"

#include <QTest>

#include <string>
#include <vector>

class TestGbk : public QObject
{
    Q_OBJECT

private slots:
    void cachedDecodingMatchesTheCodec();
};

void TestGbk::cachedDecodingMatchesTheCodec()
{
    // Far more names than the cache holds, each of two-byte characters, a mixed one and an
    // invalid tail, decoded in three rounds so that hits, misses and evictions all occur.
    std::vector<std::string> names;
    for (int i = 0; i < 3000; ++i) {
        std::string name = "\xd6\xd0";                     // 中
        name += char(0xb0 + i % 64);
        name += char(0xa1 + i / 64 % 94);
        name += "TV" + std::to_string(i);
        if (i % 7 == 0)
            name += "\x81";                                // a lead byte without its trail
        names.push_back(name);
    }
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < names.size(); i += round + 1) {
            const std::string &n = names[i];
            QCOMPARE(gbk::decode(n), QString::fromStdString(gbk::toUtf8(n)));
        }
    }
}

QTEST_MAIN(TestGbk)
#include "tst_gbk.moc"
