// The settings file: reading with defaults, writing only what changed, keeping
// the rest of the file as the user left it.
#include "Languages.h"
#include "Settings.h"
#include "SettingsFile.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using Settings::IniDocument;
using Settings::SaveResult;
using Settings::Values;

namespace {

// Reads through a fresh SettingsFile and ignores what read returns, so a missing or unreadable
// file shows up here only as default values, which is what several cases below compare against.
Settings::Values Loaded(const QString& path) {
    SettingsFile file;
    file.read(path);
    return file.Values();
}

// Builds an IniDocument straight from text split at each '\n', so Settings::Read can be checked
// without a file on disk; a '\r' would stay at the end of its line.
IniDocument Doc(const char* text) {
    return IniDocument(QString::fromUtf8(text).split(u'\n'));
}

// An absent or unopenable file gives an empty array, so an exact byte comparison against it fails
// instead of passing by accident.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate makes every case start from exactly these bytes; a failed open marks the case failed
// and returns from this helper only.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What the stored file says, without its byte-order mark.
QString Stored(const QString& path) {
    // Only one leading mark is removed, so a file that began with two would still show a U+FEFF at
    // the front of the string.
    QByteArray bytes = ReadBytes(path);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

} // namespace

// Each private slot is one Qt Test case, and init runs before every one of them, data-driven rows
// included.
class TestSettings : public QObject {
    Q_OBJECT
private:
    // One temporary folder for the whole run, removed with the object; every case works inside it.
    QTemporaryDir m_dir;
    // Path of the settings file under test, set again by init before each case.
    QString m_path;

private slots:
    void init() {
        m_path = QDir(m_dir.path()).filePath(QStringLiteral("Fendaro.ini"));
        // Starting without a file makes each case independent of the one before; removing a file
        // that is not there does nothing.
        QFile::remove(m_path);
    }

    // Pins the order of Settings::Keys, which decides where keys missing from the file are added
    // on save, and the defaults of a default-constructed Values; window_placement is not in this
    // table and is checked on its own further down.
    void keyTableOrderAndDefaults() {
        const char* names[] = {"first_run_of_program",
                               "product_name_list_column_width",
                               "language",
                               "age_in_years",
                               "gender",
                               "height_in_cm",
                               "weight_in_kg",
                               "activity_type",
                               "calories_per_day_to_maintain_your_weight",
                               "shipped_tails",
                               "need_source",
                               "measured_need",
                               "show_only_matches"};
        // A size mismatch fails and returns here, so the loop below never indexes past the end of
        // names.
        QCOMPARE(Settings::Keys.size(), std::size(names));
        for (size_t i = 0; i < Settings::Keys.size(); ++i)
            QCOMPARE(Settings::Keys[i].Name, names[i]);
        // The defaults checked here (language 1, weight 70, calories 2000, tails 0) are what the
        // later cases read as "nothing usable was found".
        const Values v;
        QCOMPARE(v.FirstRunOfProgram, 1);
        QCOMPARE(v.ProductNameListColumnWidth, 250);
        QCOMPARE(v.Language, 1);
        QCOMPARE(v.AgeInYears, 40.0);
        QCOMPARE(v.Gender, 1);
        QCOMPARE(v.HeightInCm, 170.0);
        QCOMPARE(v.WeightInKg, 70.0);
        QCOMPARE(v.ActivityType, 1);
        QCOMPARE(v.CaloriesPerDayToMaintainYourWeight, 2000.0);
        QCOMPARE(v.ShippedTails, 0);
    }

    // Each row holds key lines placed under a [Calories] header, then the expected language,
    // weight and shipped tails; 1, 70.0 and 0 in a row mean the default was kept.
    void readValues_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("language");
        QTest::addColumn<double>("weight");
        QTest::addColumn<int>("tails");
        QTest::newRow("plain") << QByteArray("language=2\nweight_in_kg=59.5\nshipped_tails=2") << 2 << 59.5
                               << 2;
        QTest::newRow("blanks and case")
            << QByteArray("  Language = 3 \nWEIGHT_IN_KG= 61 \n Shipped_Tails = 5") << 3 << 61.0 << 5;
        QTest::newRow("comma decimal") << QByteArray("weight_in_kg=60,5") << 1 << 60.5 << 0;
        QTest::newRow("not numbers") << QByteArray("language=abc\nweight_in_kg=abc\nshipped_tails=abc") << 1
                                     << 70.0 << 0;
        QTest::newRow("empty values") << QByteArray("language=\nweight_in_kg=") << 1 << 70.0 << 0;
        // An integer too big for an int and a double beyond the largest finite value both read as
        // the default.
        QTest::newRow("overflow") << QByteArray("language=99999999999\nweight_in_kg=1e999") << 1 << 70.0 << 0;
        QTest::newRow("nan and inf") << QByteArray("language=nan\nweight_in_kg=nan\n") << 1 << 70.0 << 0;
        QTest::newRow("inf") << QByteArray("weight_in_kg=inf") << 1 << 70.0 << 0;
        // The integer key rejects 2.5 and keeps 1, while the floating key accepts the exponent
        // form 1e2 as 100.
        QTest::newRow("fraction as integer")
            << QByteArray("language=2.5\nweight_in_kg=1e2") << 1 << 100.0 << 0;
        // A value the program cannot use reads as the default (see outOfRangeValuesReadAsDefaults).
        QTest::newRow("out of range") << QByteArray("language=7\nweight_in_kg=-3") << 1 << 70.0 << 0;
        QTest::newRow("first occurrence wins")
            << QByteArray("language=2\nweight_in_kg=80\nlanguage=3\nweight_in_kg=90") << 2 << 80.0 << 0;
        // A line starting with ';' or '#' is not read as a key, even though key text follows the
        // sign.
        QTest::newRow("comment is no key") << QByteArray(";language=2\n#weight_in_kg=80") << 1 << 70.0 << 0;
    }
    // Every row's text gets a header before it and a newline after it, so the last key line is
    // always complete.
    void readValues() {
        QFETCH(QByteArray, line);
        QFETCH(int, language);
        QFETCH(double, weight);
        QFETCH(int, tails);
        WriteBytes(m_path, "[Calories]\n" + line + '\n');
        const Values v = Loaded(m_path);
        QCOMPARE(v.Language, language);
        QCOMPARE(v.WeightInKg, weight);
        QCOMPARE(v.ShippedTails, tails);
    }

    // An editor that saved the file twice with a mark leaves a U+FEFF before the section:
    // the section is still found, and a save keeps to it.
    void sectionAfterASecondMark() {
        // Two marks before the header and one before the key line: the header and the key are both
        // still recognised.
        WriteBytes(m_path, "\xEF\xBB\xBF\xEF\xBB\xBF[Calories]\n\xEF\xBB\xBFlanguage=2\n");
        QCOMPARE(Loaded(m_path).Language, 2);
        SettingsFile file;
        QVERIFY(file.read(m_path));
        Values changed = file.Values();
        changed.Language = 3;
        // The write has to update the key under the same header, which the reread of 3 confirms.
        QVERIFY(file.write(m_path, changed));
        QCOMPARE(Loaded(m_path).Language, 3);
    }

    // The reset column lists what ResetKeys must report, in that order, because comparing
    // QStringList compares order too.
    void outOfRangeValuesReadAsDefaults_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("reset");
        // Splits a space-separated list of key names; an empty string would give an empty list.
        const auto keys = [](const char* names) {
            return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
        };
        // Every value sits inside its bounds, some at the edge: height 250, age 10, activity 5,
        // tails 7 and column width 1 are accepted, while the rows below reset 250.5, 9.9, 6, 8 and
        // 0.
        QTest::newRow("all usable") << QByteArray("first_run_of_program=0\nproduct_name_list_column_width=1\n"
                                                  "language=3\nage_in_years=10\ngender=2\nheight_in_cm=250\n"
                                                  "weight_in_kg=25\nactivity_type=5\n"
                                                  "calories_per_day_to_maintain_your_weight=10000\n"
                                                  "shipped_tails=7\nwindow_placement=-20,0,700,500,1")
                                    << QStringList();
        // -1 is accepted as the activity value, but -2 is reset below.
        QTest::newRow("no activity chosen") << QByteArray("activity_type=-1") << QStringList();
        QTest::newRow("language") << QByteArray("language=7") << keys("language");
        QTest::newRow("language 0") << QByteArray("language=0") << keys("language");
        QTest::newRow("lowest language") << QByteArray("language=-2147483648") << keys("language");
        QTest::newRow("first run") << QByteArray("first_run_of_program=2") << keys("first_run_of_program");
        QTest::newRow("column width")
            << QByteArray("product_name_list_column_width=0\n") << keys("product_name_list_column_width");
        QTest::newRow("wider than a widget") << QByteArray("product_name_list_column_width=16777216")
                                             << keys("product_name_list_column_width");
        QTest::newRow("gender") << QByteArray("gender=0") << keys("gender");
        QTest::newRow("activity") << QByteArray("activity_type=6") << keys("activity_type");
        QTest::newRow("activity below none") << QByteArray("activity_type=-2") << keys("activity_type");
        QTest::newRow("body beyond bounds")
            << QByteArray("age_in_years=9.9\nheight_in_cm=250.5\nweight_in_kg=1e308")
            << keys("age_in_years height_in_cm weight_in_kg");
        QTest::newRow("need") << QByteArray("calories_per_day_to_maintain_your_weight=0")
                              << keys("calories_per_day_to_maintain_your_weight");
        QTest::newRow("a language too many") << QByteArray("shipped_tails=8") << keys("shipped_tails");
        QTest::newRow("negative tails") << QByteArray("shipped_tails=-1") << keys("shipped_tails");
        QTest::newRow("no place") << QByteArray("window_placement=0,0,-5,500,0") << keys("window_placement");
        // A need source of 1 is usable only together with a measured need in bounds; without one,
        // or with 50, the source is reset as well.
        QTest::newRow("measured need in use")
            << QByteArray("need_source=1\nmeasured_need=2150") << QStringList();
        QTest::newRow("need source") << QByteArray("need_source=2") << keys("need_source");
        // The measured need in use must be a need: else the formula's takes over.
        QTest::newRow("measured need beyond bounds")
            << QByteArray("need_source=1\nmeasured_need=50") << keys("measured_need need_source");
        QTest::newRow("no measured need to use") << QByteArray("need_source=1") << keys("need_source");
        // Unreadable values were never a number: their default, without a word, as before.
        QTest::newRow("unreadable") << QByteArray("language=abc\nweight_in_kg=\nwindow_placement=")
                                    << QStringList();
    }
    // Checks that every reported key holds its default, then that one save followed by a read
    // makes the file clean.
    void outOfRangeValuesReadAsDefaults() {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, reset);
        WriteBytes(m_path, "[Calories]\n" + line + '\n');
        SettingsFile file;
        QVERIFY(file.read(m_path));
        QCOMPARE(file.ResetKeys(), reset);
        const Values defaults;
        const Values& v = file.Values();
        for (const Settings::Key& key : Settings::Keys) {
            if (!reset.contains(QString::fromLatin1(key.Name)))
                continue;
            // Each Key points either to an int member or to a double member of Values; the test
            // dereferences whichever one is set.
            if (key.IntField)
                QCOMPARE(v.*key.IntField, defaults.*key.IntField);
            else
                QCOMPARE(v.*key.FloatField, defaults.*key.FloatField);
        }
        // window_placement has no entry in Settings::Keys, so a reset placement is checked as an
        // empty value here.
        if (reset.contains(QStringLiteral("window_placement")))
            QVERIFY(v.WindowPlacement.isEmpty());

        // The next save writes the defaults in their place, and the file then reads clean.
        QVERIFY(file.write(m_path, v));
        // Reading again with the same SettingsFile must report no resets, because the saved
        // defaults are now inside their bounds.
        QVERIFY(file.read(m_path));
        QVERIFY(file.ResetKeys().isEmpty());
        QCOMPARE(file.Values().Language, v.Language);
        QCOMPARE(file.Values().WeightInKg, v.WeightInKg);
        QCOMPARE(file.Values().FirstRunOfProgram, v.FirstRunOfProgram);
        QCOMPARE(file.Values().ShippedTails, v.ShippedTails);
        // The rejected placement text must not survive in the file after the save.
        QVERIFY(!Stored(m_path).contains(QStringLiteral("window_placement=0,0,-5")));
    }

    // Each language's table takes the shipped tails once: its bit, stored in an old file
    // as one more line, and read back per language.
    void shippedTailsAreNotedPerLanguage() {
        // A file written before shipped tails were recorded: it has no shipped_tails line at all.
        const QByteArray old =
            "[Calories]\nfirst_run_of_program=0\nlanguage=2\nwindow_placement=10,20,800,600,1\n";
        WriteBytes(m_path, old);
        SettingsFile file;
        QVERIFY(file.read(m_path));
        Values v = file.Values();
        QCOMPARE(v.ShippedTails, 0);
        // Index 0 and Count + 1 lie outside the languages and leave the value at 0.
        Settings::MarkShippedTails(v, 0);
        Settings::MarkShippedTails(v, Languages::Count + 1);
        QCOMPARE(v.ShippedTails, 0);
        QVERIFY(file.write(m_path, v));
        // Writing values equal to what was read leaves Changed false.
        QVERIFY(!file.Changed());

        Settings::MarkShippedTails(v, 2);
        // Marking the same language twice sets the same bit again, so the value stays 2.
        Settings::MarkShippedTails(v, 2);
        QCOMPARE(v.ShippedTails, 2);
        QVERIFY(file.write(m_path, v));
        QVERIFY(file.Changed());
        // The new key becomes one line added after the last entry of the section; the old lines
        // keep their bytes.
        QCOMPARE(Stored(m_path), QString::fromLatin1(old + "shipped_tails=2\n"));

        // Language 3 adds bit 4 to the bit 2 already set, so the file ends with 2 + 4 = 6.
        Settings::MarkShippedTails(v, 3);
        QVERIFY(file.write(m_path, v));
        QVERIFY(file.read(m_path));
        QVERIFY(file.ResetKeys().isEmpty());
        // Only languages 2 and 3 read back as taken; 0, 1 and 4 do not.
        const int took[] = {0, 1, 2, 3, 4};
        const bool expected[] = {false, false, true, true, false};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Settings::TookShippedTails(file.Values(), took[i]), expected[i]);
        QVERIFY(Stored(m_path).endsWith(QStringLiteral("\nshipped_tails=6\n")));
    }

    // Keys before any header and keys under other headers are skipped; only the lines under
    // [calories] count.
    void keysOutsideTheSectionAreNotRead() {
        const Values v = Settings::Read(
            Doc("language=2\n[Other]\nlanguage=3\n[calories]\ngender=2\n[More]\nage_in_years=9"));
        QCOMPARE(v.Language, 1);
        QCOMPARE(v.Gender, 2); // section names ignore case
        QCOMPARE(v.AgeInYears, 40.0);
    }

    // Files that give no usable [Calories] entries: the section is missing, the bytes are not
    // text, or there is a line of a million characters.
    void missingOrUnreadableFilesGiveDefaults_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("no section") << QByteArray("language=2\nweight_in_kg=80\n");
        QTest::newRow("garbage") << QByteArray(
            "\x00\xff\xfe\x01[Calo\x80ries\r\n\xc3\x28=\x00\x00language\x02=2\n\xf0\x9f", 28);
        QTest::newRow("utf-16 mark, odd length") << QByteArray("\xff\xfe[\x00"
                                                               "C\x00"
                                                               "a",
                                                               7);
        QTest::newRow("megabyte line")
            << QByteArray("[Calories]\nlanguage=") + QByteArray(1 << 20, '2') + '\n';
        QTest::newRow("megabyte without line break") << QByteArray(1 << 20, '[');
    }
    // Besides reading defaults, a save over such a file must produce one that reads back the saved
    // values.
    void missingOrUnreadableFilesGiveDefaults() {
        QFETCH(QByteArray, bytes);
        WriteBytes(m_path, bytes);
        const Values v = Loaded(m_path);
        QCOMPARE(v.Language, 1);
        QCOMPARE(v.WeightInKg, 70.0);
        QCOMPARE(v.FirstRunOfProgram, 1);

        // The next save writes a file that reads back what was saved.
        Values changed;
        changed.FirstRunOfProgram = 0;
        changed.Language = 3;
        changed.WeightInKg = 61.5;
        QCOMPARE(Settings::Save(m_path, changed), SaveResult::Saved);
        const Values back = Loaded(m_path);
        QCOMPARE(back.FirstRunOfProgram, 0);
        QCOMPARE(back.Language, 3);
        QCOMPARE(back.WeightInKg, 61.5);
        QVERIFY(!ReadBytes(m_path).startsWith("\xEF\xBB\xBF")); // plain text for any INI reader
        // A second save with the same values finds every line already equal and writes nothing.
        QCOMPARE(Settings::Save(m_path, changed), SaveResult::Unchanged);
    }

    void noFileAndEmptyPathGiveDefaults() {
        QCOMPARE(Loaded(m_path).Language, 1);
        // An empty path gives defaults instead of failing.
        QCOMPARE(Loaded(QString()).CaloriesPerDayToMaintainYourWeight, 2000.0);
    }

    void defaultsAddNoKeyAndNoFile() {
        // Values equal to the defaults write no key at all, so no file is created.
        QCOMPARE(Settings::Save(m_path, Values()), SaveResult::Unchanged);
        QVERIFY(!QFile::exists(m_path));
        // A file lacking the keys stays untouched as well.
        WriteBytes(m_path, "[Calories]\n");
        QCOMPARE(Settings::Save(m_path, Values()), SaveResult::Unchanged);
        QCOMPARE(ReadBytes(m_path), QByteArray("[Calories]\n"));
    }

    // The first save writes only the keys that differ from the defaults, in table order, under a
    // new header; language and gender are left out because they are still 1.
    void firstSaveAfterCalculationThenNothing() {
        Values v;
        v.FirstRunOfProgram = 0;
        v.AgeInYears = 30;
        v.HeightInCm = 180;
        v.WeightInKg = 80;
        v.ActivityType = 2;
        v.CaloriesPerDayToMaintainYourWeight = 2448;
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Saved);
        // Whole numbers are written without a decimal part: age 30, not 30.0.
        QCOMPARE(Stored(m_path), QStringLiteral("[Calories]\n"
                                                "first_run_of_program=0\n"
                                                "age_in_years=30\n"
                                                "height_in_cm=180\n"
                                                "weight_in_kg=80\n"
                                                "activity_type=2\n"
                                                "calories_per_day_to_maintain_your_weight=2448\n"));
        const QByteArray before = ReadBytes(m_path);
        // Nothing differs now, so the bytes on disk stay exactly as they were.
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Unchanged);
        QCOMPARE(ReadBytes(m_path), before);

        // Back to a default value: the key stays and takes that value.
        v.ActivityType = 1;
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Saved);
        QVERIFY(Stored(m_path).contains(QStringLiteral("\nactivity_type=1\n")));
    }

    void unreadableValueIsReplacedOnlyWhenDifferent() {
        // The weight line cannot be read, so it reads as 70.
        WriteBytes(m_path, "[Calories]\nfirst_run_of_program=0\nweight_in_kg=abc\n");
        Values v = Loaded(m_path);
        QCOMPARE(v.WeightInKg, 70.0);
        // 70 equals the default the bad text reads as: nothing to write.
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Unchanged);
        // A value different from the default replaces the unreadable line in place instead of
        // adding a second weight line.
        v.WeightInKg = 72.5;
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Saved);
        QCOMPARE(Stored(m_path), QStringLiteral("[Calories]\nfirst_run_of_program=0\nweight_in_kg=72.5\n"));
    }

    // Comments, blank lines, other sections, an unknown key and a second language line all have to
    // survive a save.
    void restOfTheFileIsKept() {
        WriteBytes(m_path, "; Fendaro settings\r\n"
                           "[Window]\r\n"
                           "left=10\r\n"
                           "\r\n"
                           "[Calories]\r\n"
                           "Language = 2\r\n"
                           "# hand note\r\n"
                           "colour=blue\r\n"
                           "weight_in_kg=80\r\n"
                           "language=3\r\n"
                           "\r\n"
                           "[Other]\r\n"
                           "gender=2\r\n");
        Values v = Loaded(m_path);
        QCOMPARE(v.Language, 2);
        // Language 1 is the default, but the key already exists in the file, so its first line
        // takes the new value and keeps its spacing and case.
        v.Language = 1;
        v.Gender = 2;
        // 80 equals the stored weight, so that line is not touched.
        v.WeightInKg = 80;
        v.HeightInCm = 162.25;
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Saved);
        // The first "language" takes the value, new keys follow the last entry of
        // the section in table order, everything else stays.
        QCOMPARE(Stored(m_path), QStringLiteral("; Fendaro settings\n"
                                                "[Window]\n"
                                                "left=10\n"
                                                "\n"
                                                "[Calories]\n"
                                                "Language = 1\n"
                                                "# hand note\n"
                                                "colour=blue\n"
                                                "weight_in_kg=80\n"
                                                "language=3\n"
                                                "gender=2\n"
                                                "height_in_cm=162.25\n"
                                                "\n"
                                                "[Other]\n"
                                                "gender=2\n"));
        // What was saved reads back, CRLF line ends having become LF as shown above.
        const Values back = Loaded(m_path);
        QCOMPARE(back.Language, 1);
        QCOMPARE(back.Gender, 2);
        QCOMPARE(back.HeightInCm, 162.25);
    }

    void sectionIsAppendedWhenMissing() {
        WriteBytes(m_path, "[Window]\nleft=10");
        Values v;
        v.Language = 2;
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Saved);
        // The header goes after one blank line, and the last line, which had no line break, gets
        // one.
        QCOMPARE(Stored(m_path), QStringLiteral("[Window]\nleft=10\n\n[Calories]\nlanguage=2\n"));
    }

    void floatsAreStoredInGeneralFormAndReadBack() {
        Values v;
        v.AgeInYears = 30.25;
        v.WeightInKg = 0.1 + 0.2; // more digits than the fifteen stored
        v.CaloriesPerDayToMaintainYourWeight = -193;
        // Values are written as given: -193 is stored although it lies below the smallest need
        // that is read back as usable.
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Saved);
        const QString text = Stored(m_path);
        QVERIFY2(text.contains(QStringLiteral("age_in_years=30.25\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("weight_in_kg=0.3\n")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("calories_per_day_to_maintain_your_weight=-193\n")),
                 qPrintable(text));
        // The same values again change no line, although 0.1 + 0.2 reads back as 0.3.
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Unchanged);
    }

    // A value that is not finite would read back as the default: it never reaches the file.
    void nonFiniteValuesAreNotWritten_data() {
        QTest::addColumn<double>("value");
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("minus infinity") << -std::numeric_limits<double>::infinity();
    }
    // The file already holds 2448; values that are not finite leave that line and the height
    // untouched, so the first save changes nothing.
    void nonFiniteValuesAreNotWritten() {
        QFETCH(double, value);
        WriteBytes(m_path, "[Calories]\ncalories_per_day_to_maintain_your_weight=2448\n");
        Values v;
        v.CaloriesPerDayToMaintainYourWeight = value;
        v.HeightInCm = value;
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Unchanged);
        v.Language = 2;
        // Only the language, which is finite and differs from the default, is added to the file.
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Saved);
        QCOMPARE(Stored(m_path),
                 QStringLiteral("[Calories]\ncalories_per_day_to_maintain_your_weight=2448\nlanguage=2\n"));
        // The largest finite values are stored so that they read back finite (the file's
        // reader then resets a height out of range; the text itself is what is checked here).
        v.HeightInCm = std::numeric_limits<double>::max();
        QCOMPARE(Settings::Save(m_path, v), SaveResult::Saved);
        // Settings::Read on the stored lines returns the height without a range check, so the text
        // must parse back to nearly the largest finite double.
        QVERIFY(Settings::Read(IniDocument(Stored(m_path).split(u'\n'))).HeightInCm > 1.79e308);
    }

    // The folder at the settings path stays in place, and the error string tells why the save
    // failed.
    void unreadableFileIsNotOverwritten() {
        // A folder where the file should be: it can be neither read nor replaced.
        QVERIFY(QDir().mkpath(m_path));
        Values v;
        v.Language = 2;
        QString error;
        QCOMPARE(Settings::Save(m_path, v, &error), SaveResult::Failed);
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(m_path).isDir());
        QVERIFY(QDir(m_path).removeRecursively());
        // An empty path fails the same way.
        QCOMPARE(Settings::Save(QString(), v, &error), SaveResult::Failed);
    }

    // The parent folder is not created, so the save reports failure and gives a message.
    void writeIntoFolderThatIsGoneFails() {
        Values v;
        v.Language = 2;
        const QString path = QDir(m_dir.path()).filePath(QStringLiteral("missing/Fendaro.ini"));
        QString error;
        QCOMPARE(Settings::Save(path, v, &error), SaveResult::Failed);
        QVERIFY(!error.isEmpty());
    }
};

// Runs the cases with a QCoreApplication only; the moc include below is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
