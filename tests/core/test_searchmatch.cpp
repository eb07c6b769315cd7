// The search's folding and matching without a window: what a typed text folds to,
// which row the type-ahead chooses in each language, and the find scans' wrap rule.
#include "SearchMatch.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}

SearchMatch::FoldedNames Folded(const QStringList& names) {
    SearchMatch::FoldedNames folded;
    for (const QString& name : names)
        folded.AppendName(name);
    return folded;
}

// The search done name by name on plain strings, as the rules say it.
struct PlainSearch {
    QStringList Names; // folded

    // The fit of one name and the position that gives it, by the rules read plainly.
    SearchMatch::Fit FitOf(const QString& name, const QString& text, int& position) const {
        using F = SearchMatch::Fit;
        const auto wordPart = [](QChar c) { return c.isLetterOrNumber() || c.isMark(); };
        F fit = F::None;
        position = 0;
        const qsizetype m = text.size();
        for (qsizetype at = name.indexOf(text); !text.isEmpty() && at >= 0; at = name.indexOf(text, at + 1)) {
            F here = F::Inside;
            const bool startsWord = at == 0 || !wordPart(name.at(at - 1));
            const bool endsWord =
                at + m == name.size() || !wordPart(name.at(at + m - 1)) || !wordPart(name.at(at + m));
            if (startsWord && !endsWord) {
                here = at == 0 ? F::NameStart : F::WordStart;
            } else if (startsWord) {
                const QString rest = name.mid(at + m).remove(QRegularExpression(QStringLiteral("^ +")));
                const bool closed = rest.isEmpty() || rest.startsWith(u',') || rest.startsWith(u'(');
                here = at == 0 ? (closed ? F::NameClosedWord : F::NameWholeWord)
                               : (closed ? F::ClosedWord : F::WholeWord);
            }
            if (here > fit) {
                fit = here;
                position = int(at) + 1;
            }
        }
        return fit;
    }
    SearchMatch::Hit Best(int count, const QString& text) const {
        SearchMatch::Hit hit;
        SearchMatch::Fit best = SearchMatch::Fit::None;
        for (int r = 0; r < std::min(count, int(Names.size())); ++r) {
            int position = 0;
            const SearchMatch::Fit fit = FitOf(Names.at(r), text, position);
            if (fit > best || (fit == best && fit != SearchMatch::Fit::None &&
                               Names.at(r).size() < Names.at(hit.Row).size())) {
                best = fit;
                hit.Row = r;
                hit.Position = position;
            }
        }
        return hit;
    }
    SearchMatch::Hit Find(int count, int selected, const QString& text, bool forward) const {
        SearchMatch::Hit hit;
        count = std::min(count, int(Names.size())); // the rows the list has
        if (count == 0 || text.isEmpty())
            return hit;
        // Every row once from the one after (before) the selected one, wrapping at the end.
        int r = forward ? std::max(selected, -1) : std::min(selected, count);
        for (;;) {
            r += forward ? 1 : -1;
            if (r >= count || r < 0) {
                if (++hit.WrapCount == 2)
                    return hit;
                r = forward ? 0 : count - 1;
            }
            const qsizetype at = Names.at(r).indexOf(text);
            if (at >= 0) {
                hit.Row = r;
                hit.Position = int(at) + 1;
                return hit;
            }
        }
    }
};

// Random names from the letters of a language, both cases, with the characters that
// fold to nothing, to several units or to a pair of surrogates.
QString RandomName(QRandomGenerator& random, const QString& letters) {
    static const QString extra =
        QString::fromUtf8("\u00df\u00e6\u0153\u0301\u093f -,.%0123456789\U00010400\U00010428\u0401\n");
    QString name;
    const int length = int(random.bounded(1, 24));
    for (int i = 0; i < length; ++i) {
        const bool rare = random.bounded(12) == 0;
        const QString& from = rare ? extra : letters;
        qsizetype at = random.bounded(from.size());
        if (from.at(at).isLowSurrogate())
            --at;
        QString c = from.at(at).isHighSurrogate() ? from.mid(at, 2) : from.mid(at, 1);
        name += random.bounded(3) == 0 ? c.toUpper() : c;
    }
    return name;
}

} // namespace

class TestSearchMatch : public QObject {
    Q_OBJECT
private slots:
    void fold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("latin case") << QStringLiteral("KeFiR 3.2 %") << QStringLiteral("kefir 3.2 %");
        QTest::newRow("yo is ye") << U("Мёд, ЁЖИК") << U("мед, ежик");
        QTest::newRow("short i stays") << U("Йогурт чайный") << U("йогурт чайный");
        QTest::newRow("lithuanian letters") << U("ĄČĘĖĮŠŲŪŽ ąčęėįšųūž") << U("aceeisuuz aceeisuuz");
        QTest::newRow("lithuanian word") << U("Varškės sūrelis") << U("varskes surelis");
        QTest::newRow("french accents") << U("Crème brûlée") << U("creme brulee");
        QTest::newRow("decomposed marks") << U("Cre\u0300me") << U("creme");
        QTest::newRow("letters written as two") << U("Straße, Œuf, Æble") << U("strasse, oeuf, aeble");
        QTest::newRow("letters with a stroke") << U("Łosoś, Smørrebrød") << U("losos, smorrebrod");
        QTest::newRow("dotted capital i") << U("İ") << U("i");
        QTest::newRow("no-break space") << U("100\u00a0g") << U("100 g");
        QTest::newRow("outside the basic plane") << U("\U00010400x") << U("\U00010428x");
        QTest::newRow("lone surrogate kept")
            << QString(QChar(0xD800)) + u'A' << QString(QChar(0xD800)) + u'a';
        QTest::newRow("empty") << QString() << QString();
    }
    void fold() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(SearchMatch::Fold(text), folded);
    }

    // A text in a lower-cased name is in the folded name too: every character folds on
    // its own, and a character folds as its lower case does.
    void foldingOnlyAddsMatches() {
        for (char32_t c = 0; c < 0x10000; ++c) {
            if (QChar::isSurrogate(c))
                continue;
            const QString one{QChar(char16_t(c))};
            if (SearchMatch::Fold(one.toLower()) != SearchMatch::Fold(one))
                QFAIL(qPrintable(QStringLiteral("U+%1 folds unlike its lower case").arg(uint(c), 4, 16)));
        }
        const QString name = U("Šaltibarščiai su Ž ß Мёд");
        QString piecewise;
        for (const QChar c : name)
            piecewise += SearchMatch::Fold(QString(c));
        QCOMPARE(SearchMatch::Fold(name), piecewise);
    }

    void appendsToABuffer() {
        QString buffer = QStringLiteral("abc|");
        SearchMatch::AppendFolded(U("ßßßß"), buffer); // grows past the text's own length
        SearchMatch::AppendFolded(U("|Ё\u0308|"), buffer);
        QCOMPARE(buffer, U("abc|ssssssss|е|"));
    }

    void position_data() {
        QTest::addColumn<QString>("foldedName");
        QTest::addColumn<QString>("foldedText");
        QTest::addColumn<int>("position");
        QTest::newRow("inside, 1-based") << QStringLiteral("pineapple") << QStringLiteral("app") << 5;
        QTest::newRow("at the start") << QStringLiteral("apple") << QStringLiteral("app") << 1;
        QTest::newRow("absent") << QStringLiteral("grapes") << QStringLiteral("app") << 0;
        QTest::newRow("empty text matches nothing") << QStringLiteral("apple") << QString() << 0;
        QTest::newRow("a space") << QStringLiteral("apple pie") << QStringLiteral(" ") << 6;
        QTest::newRow("longer than the name") << QStringLiteral("fig") << QStringLiteral("figs") << 0;
    }
    void position() {
        QFETCH(QString, foldedName);
        QFETCH(QString, foldedText);
        QFETCH(int, position);
        QCOMPARE(SearchMatch::Position(foldedName, foldedText), position);
    }

    void fitOfOneOccurrence_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("fit");
        using F = SearchMatch::Fit;
        QTest::newRow("whole name") << U("milk") << U("milk") << 0 << int(F::NameClosedWord);
        QTest::newRow("name start, comma") << U("apple, raw") << U("apple") << 0 << int(F::NameClosedWord);
        QTest::newRow("name start, bracket") << U("milk (2.5 %)") << U("milk") << 0 << int(F::NameClosedWord);
        QTest::newRow("name start, goes on")
            << U("apple cider vinegar") << U("apple") << 0 << int(F::NameWholeWord);
        QTest::newRow("name start, inside a word") << U("applesauce") << U("apple") << 0 << int(F::NameStart);
        QTest::newRow("closed word later") << U("pie, apple") << U("apple") << 5 << int(F::ClosedWord);
        QTest::newRow("whole word later")
            << U("made with milk powder") << U("milk") << 10 << int(F::WholeWord);
        QTest::newRow("word start after punctuation")
            << U("coca-colas") << U("cola") << 5 << int(F::WordStart);
        QTest::newRow("inside a word") << U("buttermilk") << U("milk") << 6 << int(F::Inside);
        QTest::newRow("after a digit") << U("2milk") << U("milk") << 1 << int(F::Inside);
        QTest::newRow("text ends the word itself")
            << U("milk shake") << U("milk ") << 0 << int(F::NameWholeWord);
        QTest::newRow("outside the name") << U("milk") << U("milk") << 1 << int(F::None);
        QTest::newRow("empty text") << U("bread") << QString() << 0 << int(F::None);
    }
    void fitOfOneOccurrence() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(int, fit);
        QCOMPARE(int(SearchMatch::FitAt(name, at, text.size())), fit);
    }

    // What the user eats comes first, the most eaten before the others; then the fit.
    void eatenFirst() {
        const SearchMatch::FoldedNames folded =
            Folded({U("Apple cider vinegar"), U("Apple, raw"), U("Applesauce"), U("Pie, apple")});
        const QString apple = SearchMatch::Fold(U("apple"));
        QCOMPARE(SearchMatch::FindBest(folded, 4, apple).Row, 1);
        SearchMatch::Usage usage{0, 0, 2.5f, 0.5f};
        QCOMPARE(SearchMatch::FindBest(folded, 4, apple, &usage).Row, 2);
        usage = {0, 0, 0, 0.5f};
        QCOMPARE(SearchMatch::FindBest(folded, 4, apple, &usage).Row, 3);
        usage = {1}; // shorter than the table: the rest never eaten
        QCOMPARE(SearchMatch::FindBest(folded, 4, apple, &usage).Row, 0);
        QCOMPARE(SearchMatch::FindBest(folded, 4, SearchMatch::Fold(U("vinegar")), &usage).Position, 13);
    }

    // Typed text -> the row the type-ahead chooses, on tables in the loader's order.
    void typeAheadChoice_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        const QStringList en = {
            U("Almond milk"),
            U("Apple pie"),
            U("Buttermilk"),
            U("Crème brûlée"),
            U("Hot chocolate made with milk"),
            U("Milk, 2.5 %"),
            U("Milk shake"),
            U("Toffee"),
        };
        QTest::newRow("en: name start first") << en << U("milk") << 5;
        QTest::newRow("en: any case") << en << U("MiLK") << 5;
        QTest::newRow("en: word start before inside") << en << U("made") << 4;
        QTest::newRow("en: word start") << en << U("shake") << 6;
        QTest::newRow("en: only inside, the shortest first") << en << U("ilk") << 2;
        QTest::newRow("en: accents skipped") << en << U("creme brulee") << 3;
        QTest::newRow("en: accents typed") << en << U("BRÛLÉE") << 3;
        QTest::newRow("en: after a space, digits") << en << U("2.5") << 5;
        QTest::newRow("en: partial match") << en << U("toff") << 7;
        QTest::newRow("en: no match") << en << U("tofu") << -1;
        QTest::newRow("en: empty") << en << QString() << -1;
        const QStringList ru = {
            U("Грудка индейки сырая"), U("Йогурт"),        U("Мёд"), U("Медовик"), U("Сыр плавленый"),
            U("Сырок глазированный"),  U("Творожный сыр"),
        };
        QTest::newRow("ru: name start first") << ru << U("сыр") << 4;
        QTest::newRow("ru: upper case") << ru << U("СЫРО") << 5;
        QTest::newRow("ru: ye finds yo") << ru << U("мед") << 2;
        QTest::newRow("ru: yo finds ye") << ru << U("мёдо") << 3;
        QTest::newRow("ru: word start") << ru << U("индейк") << 0;
        QTest::newRow("ru: only inside, the shortest first") << ru << U("ыр") << 4;
        QTest::newRow("ru: short i is not i") << ru << U("иогурт") << -1;
        QTest::newRow("ru: no match") << ru << U("тофу") << -1;
        const QStringList lt = {
            U("Agurkai"),       U("Duona ruginė"), U("Grietinė 30 %"),   U("Kefyras"),
            U("Šaltibarščiai"), U("Varškė"),       U("Varškės sūrelis"), U("Žuvis kepta"),
        };
        QTest::newRow("lt: without marks") << lt << U("varske") << 5;
        QTest::newRow("lt: with marks") << lt << U("VARŠKĖ") << 5;
        QTest::newRow("lt: longer") << lt << U("varskes") << 6;
        QTest::newRow("lt: word start") << lt << U("surel") << 6;
        QTest::newRow("lt: soup") << lt << U("saltibarsciai") << 4;
        QTest::newRow("lt: first letter") << lt << U("zuv") << 7;
        QTest::newRow("lt: only inside") << lt << U("ine") << 1;
        QTest::newRow("lt: no match") << lt << U("tofu") << -1;
        // A new user's usual words: the plain food before the dishes and drinks named after it.
        const QStringList en2 = {U("Apple cider vinegar"), U("Apple juice"),     U("Apple, raw"),
                                 U("Applesauce"),          U("Chocolate, milk"), U("Milk chocolate"),
                                 U("Milk, whole")};
        QTest::newRow("en: apple, raw") << en2 << U("apple") << 2;
        QTest::newRow("en: milk before milk chocolate") << en2 << U("milk") << 6;
        QTest::newRow("en: prefix only") << en2 << U("applesa") << 3;
        const QStringList ru2 = {U("Молочный шоколад"), U("Молоко 2,5 %"), U("Шоколад молочный"), U("Яблоко"),
                                 U("Яблочный сок")};
        QTest::newRow("ru: milk") << ru2 << U("молоко") << 1;
        QTest::newRow("ru: chocolate at the start first") << ru2 << U("шоколад") << 2;
        QTest::newRow("ru: apple") << ru2 << U("яблок") << 3;
        const QStringList lt2 = {U("Obuolių sultys"), U("Obuolys"), U("Obuolys, keptas"),
                                 U("Pieniškas šokoladas"), U("Pienas, 2,5 %")};
        QTest::newRow("lt: apple") << lt2 << U("obuolys") << 1;
        QTest::newRow("lt: milk") << lt2 << U("pienas") << 4;
    }
    void typeAheadChoice() {
        QFETCH(QStringList, names);
        QFETCH(QString, typed);
        QFETCH(int, row);
        const SearchMatch::FoldedNames folded = Folded(names);
        const SearchMatch::Hit hit =
            SearchMatch::FindBest(folded, int(folded.size()), SearchMatch::Fold(typed));
        QCOMPARE(hit.Row, row);
        QCOMPARE(hit.Position > 0, row >= 0);
    }

    // The find scans, with rows 0-2 Pineapple, Apple, Grapes.
    void scans_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("wraps");
        const QStringList fruit{QStringLiteral("pineapple"), QStringLiteral("apple"),
                                QStringLiteral("grapes")};
        const QString app = QStringLiteral("app");
        QTest::newRow("next after 0") << fruit << 3 << true << 0 << app << 1 << 0;
        QTest::newRow("next after 1 wraps") << fruit << 3 << true << 1 << app << 0 << 1;
        QTest::newRow("previous before 1") << fruit << 3 << false << 1 << app << 0 << 0;
        QTest::newRow("previous before 0 wraps") << fruit << 3 << false << 0 << app << 1 << 1;
        QTest::newRow("next from the last row") << fruit << 3 << true << 2 << QStringLiteral("p") << 0 << 1;
        QTest::newRow("previous from row 0") << fruit << 3 << false << 0 << QStringLiteral("p") << 2 << 1;
        QTest::newRow("next: only the selected row")
            << fruit << 3 << true << 2 << QStringLiteral("gr") << 2 << 1;
        QTest::newRow("previous: only the selected row")
            << fruit << 3 << false << 2 << QStringLiteral("gr") << 2 << 1;
        QTest::newRow("next: nothing") << fruit << 3 << true << 1 << QStringLiteral("kiwi") << -1 << 2;
        QTest::newRow("previous: nothing") << fruit << 3 << false << 1 << QStringLiteral("kiwi") << -1 << 2;
        QTest::newRow("empty text") << fruit << 3 << true << 0 << QString() << -1 << 0;
        QTest::newRow("empty table") << QStringList() << 0 << true << 0 << app << -1 << 0;
        QTest::newRow("empty table backwards") << QStringList() << 0 << false << 0 << app << -1 << 0;
        QTest::newRow("rows beyond the list are not read") << fruit << 9 << true << 1 << app << 0 << 1;
        QTest::newRow("only the table's rows") << fruit << 1 << true << 0 << QStringLiteral("gr") << -1 << 2;
        // Every containing row in table order, not the best one first.
        const QStringList lt = {U("Duona varškės"), U("Varškė"), U("Varškės sūrelis")};
        QTest::newRow("next: folded, in order") << lt << 3 << true << 1 << U("varske") << 2 << 0;
        QTest::newRow("next: folded, wraps") << lt << 3 << true << 2 << U("varske") << 0 << 1;
    }
    void scans() {
        QFETCH(QStringList, names);
        QFETCH(int, rowCount);
        QFETCH(bool, forward);
        QFETCH(int, selected);
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(int, wraps);
        const SearchMatch::FoldedNames folded = Folded(names);
        const SearchMatch::Hit hit = forward ? SearchMatch::FindNext(folded, rowCount, selected, text)
                                             : SearchMatch::FindPrevious(folded, rowCount, selected, text);
        QCOMPARE(hit.Row, row);
        QCOMPARE(hit.WrapCount, wraps);
        QCOMPARE(hit.Position > 0, row >= 0);
    }

    // The one buffer searched at once finds what a search name by name finds, while
    // names are appended, renamed (shorter and longer) and removed, and the waste is
    // rewritten away.
    void bufferMatchesPlainSearch_data() {
        QTest::addColumn<QString>("letters");
        QTest::newRow("en") << QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        QTest::newRow("ru") << U("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
        QTest::newRow("lt") << U("aąbcčdeęėfghiįyjklmnoprsštuųūvzž");
    }
    void bufferMatchesPlainSearch() {
        QFETCH(QString, letters);
        QRandomGenerator random(7);
        SearchMatch::FoldedNames buffer;
        PlainSearch plain;
        const auto add = [&](const QString& name) {
            buffer.AppendName(name);
            plain.Names.append(SearchMatch::Fold(name));
        };
        for (int i = 0; i < 3000; ++i)
            add(RandomName(random, letters));
        for (int step = 0; step < 4000; ++step) {
            const int rows = int(plain.Names.size());
            // Later on most products go, so the buffer is mostly waste and gets rewritten.
            switch (step < 1500 ? random.bounded(6) : random.bounded(10) == 0 ? 0 : 1) {
            case 0:
                add(RandomName(random, letters));
                break;
            case 1:
                if (rows > 0) {
                    const int row = int(random.bounded(rows));
                    buffer.removeAt(row);
                    plain.Names.removeAt(row);
                }
                break;
            case 2:
                if (rows > 0) {
                    const int row = int(random.bounded(rows));
                    const QString name = RandomName(random, letters).repeated(int(random.bounded(1, 3)));
                    buffer.SetName(row, name);
                    plain.Names[row] = SearchMatch::Fold(name);
                }
                break;
            default:
                break;
            }
            QCOMPARE(buffer.size(), plain.Names.size());
            const int now = int(plain.Names.size());
            // A piece of a name, so that most searches find something; or any few letters.
            QString text;
            if (now > 0 && random.bounded(4) != 0) {
                const QString& name = plain.Names.at(int(random.bounded(now)));
                const qsizetype at = random.bounded(name.size() + 1);
                text = name.mid(at, random.bounded(1, 5));
            } else {
                text = SearchMatch::Fold(RandomName(random, letters).left(int(random.bounded(1, 4))));
            }
            const int count = random.bounded(8) == 0 ? int(random.bounded(now + 2)) : now;
            const int selected = int(random.bounded(now + 3)) - 1;
            const auto same = [&](const SearchMatch::Hit& got, const SearchMatch::Hit& want,
                                  const char* what) {
                if (got.Row != want.Row || got.Position != want.Position || got.WrapCount != want.WrapCount)
                    QFAIL(qPrintable(QStringLiteral("%1 \"%2\" in %3 rows from %4: row %5 at %6 (%7 wraps), "
                                                    "expected row %8 at %9 (%10 wraps)")
                                         .arg(QLatin1String(what), text)
                                         .arg(count)
                                         .arg(selected)
                                         .arg(got.Row)
                                         .arg(got.Position)
                                         .arg(got.WrapCount)
                                         .arg(want.Row)
                                         .arg(want.Position)
                                         .arg(want.WrapCount)));
            };
            same(SearchMatch::FindBest(buffer, count, text), plain.Best(count, text), "best");
            same(SearchMatch::FindNext(buffer, count, selected, text),
                 plain.Find(count, selected, text, true), "next");
            same(SearchMatch::FindPrevious(buffer, count, selected, text),
                 plain.Find(count, selected, text, false), "previous");
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(buffer.toList(), plain.Names);
        qsizetype live = 0;
        for (const QString& name : plain.Names)
            live += name.size() + 1;
        QVERIFY2(buffer.Buffer().size() <= 2 * live + 4096, "the waste was never rewritten away");
    }

    // The vector search against a plain one, across every alignment and both ends.
    void indexOfAtEveryOffset() {
        QRandomGenerator random(3);
        QString text;
        for (int i = 0; i < 200; ++i)
            text += QChar(char16_t(u'a' + random.bounded(3)));
        for (int m = 1; m <= 20; ++m)
            for (int at = 0; at + m <= text.size(); at += 7) {
                const QString needle = text.mid(at, m);
                for (int from = 0; from <= text.size() + 1; from += 13)
                    QCOMPARE(SearchMatch::IndexOf(text, from, needle), text.indexOf(needle, from));
            }
        QCOMPARE(SearchMatch::IndexOf(text, 0, QString()), qsizetype(-1));
        QCOMPARE(SearchMatch::IndexOf(QStringView(), 0, u"a"), qsizetype(-1));
    }
};

QTEST_GUILESS_MAIN(TestSearchMatch)
#include "test_searchmatch.moc"
