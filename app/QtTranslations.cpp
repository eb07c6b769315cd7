#include "QtTranslations.h"

#include "Languages.h"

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
    // Qt's own texts are English already.
    if (language == 1 || !Languages::IsKnown(language))
        return {};
    const QString code = Languages::Code(language);
    return {QStringLiteral("qtbase_") + code, QStringLiteral("qt_") + code};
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
    if (!Languages::IsKnown(language) || systemUiLanguages.isEmpty())
        return false;
    // "ru-RU", "ru_RU" and "ru" all speak Russian.
    return Languages::OfLocaleTag(systemUiLanguages.first()) == language;
}

} // namespace QtTranslations
