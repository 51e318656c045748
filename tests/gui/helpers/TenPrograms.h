#pragma once
// The list the program commands' tests work on, and the clicks that choose its views and
// rows as a user does.

#include "MainRoadFixture.h"

#include <QList>
#include <QString>
#include <QTest>

// Two satellites, three transponders, ten programs p0 to p9 (TV unless marked R), in
// table order p0 ... p9:
//   A (Astra, TP id 0):   p0 p1R p4 p7R p9
//   B (Astra, TP id 1):   p2 p6
//   H (Hotbird, TP id 2): p3 p5R p8
inline DbBuilder tenPrograms()
{
    DbBuilder b;
    const int astra = b.sat(u"Astra"_qs);
    const int hotbird = b.sat(u"Hotbird"_qs);
    const int tps[] = {b.tp(astra, u"A"_qs, 11747), b.tp(astra, u"B"_qs, 12188),
                       b.tp(hotbird, u"H"_qs, 10971)};
    struct
    {
        int tp;
        bool radio;
    } const layout[] = {{0, false}, {0, true},  {1, false}, {2, false}, {0, false},
                        {2, true},  {1, false}, {0, true},  {2, false}, {0, false}};
    for (int i = 0; i < 10; ++i)
        b.prog(tps[layout[i].tp], QStringLiteral("p%1").arg(i), layout[i].radio ? 2 : 1,
               uint16_t(100 + i));
    return b;
}

// Shows one of the views by clicking as a user does: "all", "TV", "tp A", "sat Hotbird".
inline void showView(MainRoad &r, const QString &view)
{
    if (view == u"all"_qs)
        r.clickTree(r.tree()->rootItem());
    else if (view == u"TV"_qs)
        QTest::mouseClick(r.form()->tvButton(), Qt::LeftButton);
    else if (view == u"tp A"_qs)
        r.clickTree(r.tpItem(0, 0));
    else if (view == u"sat Hotbird"_qs)
        r.clickTree(r.satItem(1));
    else
        QFAIL("unknown view");
}

// Selects list rows with the mouse: a click on the first, Ctrl+click on the others.
inline void selectRows(MainRoad &r, const QList<int> &rows)
{
    for (int i = 0; i < rows.size(); ++i)
        r.clickList(rows[i], Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
}

// The tables' bytes, to compare a list before and after.
inline QByteArray tablesOf(const MainRoad &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r.db()), sizeof(UserDb));
}
