#pragma once
// The end of every editor benchmark: the frame the user sees.
//
// One processEvents() is not enough: Qt lays item views out from a zero-time timer
// (doItemsLayout after a model reset), posts its paints as update requests, and either may
// start more of the same. A benchmark that stopped after one pass timed the command and a
// first paint, while the list was laid out and painted again afterwards.
//
// showFrame() delivers events until one whole pass delivers none (posted events, due
// timers, paints), so every deferred layout and paint of the change has run. Then it
// reads the window's frame: the backing store image that Qt painted the changed regions
// into and that the platform puts on the screen. That read is what a compositor does; a
// grab() would paint every widget of the window once more, the unchanged ones too, which
// no user waits for.

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace benchframe {

// Counts the events the application delivers to any object.
class EventCounter : public QObject
{
public:
    long count = 0;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++count;
        return false;
    }
};

inline EventCounter &counter()
{
    // Made once, at the first frame, and never destroyed: it lives as long as the
    // application object the benchmarks' main owns.
    static EventCounter *const c = [] {
        auto *made = new EventCounter;
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    return *c;
}

// Runs the event loop until nothing is pending; returns the number of passes that did work.
inline int settle()
{
    EventCounter &events = counter();
    // A bound for the case that something keeps posting to itself; a settled window needs
    // two or three passes.
    constexpr int kMaxPasses = 200;
    int busy = 0;
    for (; busy < kMaxPasses; ++busy) {
        events.count = 0;
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents(QEventLoop::AllEvents);
        if (events.count == 0)
            break;
    }
    return busy;
}

// Whether QVT_BENCH_ONE_PASS is set: the earlier method, one processEvents() and no read of
// the frame, kept so that the two can be compared on the same build.
inline bool onePass()
{
    static const bool set = !qEnvironmentVariableIsEmpty("QVT_BENCH_ONE_PASS");
    return set;
}

// Settles the window and reads its frame.
inline void showFrame(QWidget &window)
{
    if (onePass()) {
        QApplication::processEvents();
        return;
    }
    settle();
    QBackingStore *store = window.window()->backingStore();
    if (!store)
        return;
    // The raster backing store paints into an image; reading a pixel of each end makes the
    // frame a result of the benchmark.
    if (auto *image = dynamic_cast<QImage *>(store->paintDevice()); image && !image->isNull()) {
        const QRgb first = image->pixel(0, 0);
        const QRgb last = image->pixel(image->width() - 1, image->height() - 1);
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(last);
    }
}

} // namespace benchframe
