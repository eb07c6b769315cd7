// Takes the screenshots shown in the README: the window in each language, in a
// light and a dark palette, at the design size, at 1280 x 1024, and as it opens on a
// 1024 x 600 screen (its height less a title bar: the content scrolls).
// Usage: fendaro_screenshots <output folder>   (QT_QPA_PLATFORM=offscreen works)
#include "DataPaths.h"
#include "Diary.h"
#include "Edit.h"
#include "FendaroMainForm.h"
#include "HistoryView.h"
#include "HistoryWeightTab.h"
#include "NumberText.h"
#include "StringGrid.h"
#include "WeightLog.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Builds the dark palette from three shared colours: the window colour also fills alternate rows
// and tool tips, the base colour sits under text fields, and one light colour serves every text
// role. Disabled text and button labels get their own grey, so they still look different from
// enabled ones.
QPalette DarkPalette() {
    QPalette p;
    const QColor window(0x2b, 0x2b, 0x2b), base(0x1e, 0x1e, 0x1e), text(0xe8, 0xe8, 0xe8);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xb4));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return p;
}

// Each shot starts from a new temporary home, so no earlier shot's settings or meals carry over.
// The settings file is written before the form is built, because the form is constructed after it.
// Returns false when the settings file cannot be opened or the image cannot be saved.
bool Shoot(const QString& folder, int language, bool dark, const QSize& size, const QString& file) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    // A data folder remembered on this machine must not stand in for the temporary one.
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    const QString data = DataPaths::DefaultDataFolder();
    QDir().mkpath(data);
    QFile ini(DataPaths(data).SettingsFile());
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write("[Calories]\nfirst_run_of_program=0\nlanguage=" + QByteArray::number(language) +
              "\nage_in_years=35\nheight_in_cm=178\nweight_in_kg=80\n");
    ini.close();
    // Set application-wide before the form exists. The light case goes back to the style's own
    // palette, which undoes the dark palette left by the previous shot.
    QApplication::setPalette(dark ? DarkPalette() : QApplication::style()->standardPalette());

    FormOptions options;
    TFendaroMainForm form(nullptr, options);
    form.resize(size);
    form.show();
    // Lets the shown window handle its pending events before any button is clicked.
    QCoreApplication::processEvents();
    form.Controls().CalculateBMRButton->click();
    // A small meal list, so the totals, the bar and the yellow rows show.
    for (int row : {3, 10}) {
        form.Controls().ProductStringGrid->SetRow(row);
        form.Controls().ProductGEdit->setText(QStringLiteral("150"));
        form.Controls().AddProductButton->click();
    }
    // Selects a row in each grid after the additions, so the picture shows a highlighted product
    // and a highlighted meal row.
    form.Controls().ProductStringGrid->SetRow(20);
    form.Controls().SelectedProductstListStringGrid->SetRow(0);
    QCoreApplication::processEvents();
    // grab renders the widget into a pixmap, so no visible screen is needed.
    const bool saved = form.grab().save(folder + u'/' + file);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved;
}

// The history's weight tab over eight weeks of a made-up diary: about 1,900 kcal a day
// while spending 2,300, a morning weight with its water swings, a few days without one.
bool ShootWeightHistory(const QString& folder, const QString& file) {
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    const QString data = DataPaths::DefaultDataFolder();
    QDir().mkpath(data);
    QFile ini(DataPaths(data).SettingsFile());
    if (!ini.open(QIODevice::WriteOnly))
        return false;
    ini.write("[Calories]\nfirst_run_of_program=0\nlanguage=1\nage_in_years=35\nheight_in_cm=178\n"
              "weight_in_kg=80\nactivity_type=1\n");
    ini.close();
    QApplication::setPalette(QApplication::style()->standardPalette());
    const QString diary = DataPaths(data).DiaryFolder();
    const QDate today = QDate::currentDate();
    // body is the simulated weight in kg. Each day it moves by intake less 2300, divided by 7700.
    // A day at 1,720 kcal lowers it by 580 / 7700 ≈ 0.075 kg.
    double body = 82;
    for (int d = 56; d >= 1; --d) {
        const QDate day = today.addDays(-d);
        // Fixed swings, so every run draws the same picture.
        const double intake = 1900 + 180 * std::sin(d * 1.7);
        const QString kcal = NumberText::FloatToText(std::round(intake));
        Diary::WriteDay(diary, day,
                        {Diary::SplitLine(QStringLiteral("Meals;1 kg;") + kcal + u';' +
                                          QStringLiteral("1000;") + kcal + u';')},
                        2300);
        // Days 30 to 34 before today get no weight, which leaves a five-day gap. The written
        // weight adds a swing of up to ±0.7 kg to body and keeps one decimal: 81.234 → 812.34 →
        // 812 → 81.2.
        if (d < 30 || d > 34)
            WeightLog::WriteDay(diary, day, std::round((body + 0.7 * std::sin(d * 2.3)) * 10) / 10);
        // The update comes after the write, so a day's weight reflects intake only up to the day
        // before.
        body += (intake - 2300) / 7700;
    }
    FormOptions options;
    TFendaroMainForm form(nullptr, options);
    form.show();
    form.Controls().CalculateBMRButton->click();
    form.Controls().MenuItemHistory->trigger();
    HistoryView* view = form.History();
    if (!view)
        return false;
    // Ninety days covers all 56 days written above.
    view->SetPeriod(Diary::Period::Days90);
    view->Tabs()->setCurrentWidget(view->WeightTab());
    // Only the history window is sized and grabbed, not the main form.
    view->resize(960, 680);
    QCoreApplication::processEvents();
    const bool saved = view->grab().save(folder + u'/' + file);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(file));
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    // Index 0 is empty so that codes[language] lines up with the language numbers 1 to 3 written
    // into the settings.
    const char* const codes[] = {"", "en", "ru", "lt"};
    bool ok = true;
    // Three languages × two palettes × three sizes give 18 shots, with names such as
    // en-dark-design.png.
    for (int language = 1; language <= 3; ++language)
        for (bool dark : {false, true})
            for (const auto& [size, name] :
                 {std::pair{QSize(671, 700), "design"}, std::pair{QSize(1280, 1024), "1280x1024"},
                  std::pair{QSize(671, 568), "1024x600"}}) {
                const QString file =
                    QStringLiteral("%1-%2-%3.png")
                        .arg(QLatin1String(codes[language]),
                             dark ? QStringLiteral("dark") : QStringLiteral("light"), QLatin1String(name));
                // Shoot is called before && ok, so one failed shot does not skip the later ones.
                // Any failure makes the exit code 1.
                ok = Shoot(folder, language, dark, size, file) && ok;
            }
    ok = ShootWeightHistory(folder, QStringLiteral("history-weight-en.png")) && ok;
    return ok ? 0 : 1;
}
