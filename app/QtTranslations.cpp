#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace QtTranslations {

namespace {

// Older catalogues (Lithuanian has only the one of Qt 4) name the standard
// buttons under QDialogButtonBox, where Qt 6 asks for them under QPlatformTheme.
class QtCatalogue : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        return text;
    }
};

QPointer<QTranslator> g_installed;
int g_current = 1;

QStringList CatalogueNames(int language) {
    switch (language) {
    case 2:
        return {QStringLiteral("qtbase_ru"), QStringLiteral("qt_ru")};
    case 3:
        return {QStringLiteral("qtbase_lt"), QStringLiteral("qt_lt")};
    default:
        return {};
    }
}

} // namespace

bool Apply(int language) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (g_installed) {
        QCoreApplication::removeTranslator(g_installed);
        delete g_installed;
    }
    g_current = language;
    const QStringList names = CatalogueNames(language);
    if (names.isEmpty())
        return true;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* catalogue = new QtCatalogue(app);
    for (const QString& name : names) {
        if (catalogue->load(name, folder)) {
            QCoreApplication::installTranslator(catalogue);
            g_installed = catalogue;
            return true;
        }
    }
    delete catalogue;
    return false;
}

int Current() {
    return g_current;
}

bool SystemSpeaks(int language, const QStringList& systemUiLanguages) {
    static const char* const codes[] = {"en", "ru", "lt"};
    if (language < 1 || language > 3 || systemUiLanguages.isEmpty())
        return false;
    // "ru-RU", "ru_RU" and "ru" all speak Russian.
    const QString& first = systemUiLanguages.first();
    qsizetype end = 0;
    while (end < first.size() && first.at(end).isLetter())
        ++end;
    return first.left(end).compare(QLatin1String(codes[language - 1]), Qt::CaseInsensitive) == 0;
}

} // namespace QtTranslations
