#include "Diagnostics.h"

#include "db/diag.h"

#include <QString>

// Off by default: only warnings and worse pass unless a rule turns debug on.
Q_LOGGING_CATEGORY(lcCore, Diagnostics::coreCategory, QtWarningMsg)

namespace Diagnostics {

void routeCoreToLogging()
{
    setDiagSink([](std::string_view text) {
        // Cheap when off: the category is asked before anything is converted.
        if (!lcCore().isDebugEnabled())
            return;
        QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        while (line.endsWith(u'\n'))
            line.chop(1);
        qCDebug(lcCore).noquote() << line;
    });
}

void enableVerbose()
{
    QLoggingCategory::setFilterRules(QStringLiteral("velorin.*.debug=true"));
}

} // namespace Diagnostics
