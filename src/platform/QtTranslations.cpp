/*
 * Keeps at most one German translator for Qt's own texts, installed or removed to match the flag;
 * repeating a call for the language in force changes nothing.
 */
#include "platform/QtTranslations.h"

#include <memory>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace orvane::platform {

namespace {
std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
} // namespace

void useQtTranslations(bool german)
{
    if (!QCoreApplication::instance())
        return;
    std::unique_ptr<QTranslator> &current = installed();
    if (!german) {
        if (current) {
            // Removed before it is destroyed, as the application holds only a plain pointer to it.
            QCoreApplication::removeTranslator(current.get());
            current.reset();
        }
        return;
    }
    if (current)
        return;
    auto translator = std::make_unique<QTranslator>();
    // "qt_de" gathers the translations of every Qt module the program uses.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // On failure nothing is kept, so the next call for German tries again.
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"), folder))
        return;
    QCoreApplication::installTranslator(translator.get());
    current = std::move(translator);
}

} // namespace orvane::platform
