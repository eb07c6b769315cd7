#include "TestSupport.h"
#include "ProductTable.h"

#include "Edit.h"
#include "FendaroMainForm.h"
#include "InterfaceTexts.h"
#include "SmallWidgets.h"
#include "StringGrid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleHints>

#include <QTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

void Restore(const char* name, const QByteArray& value) {
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

TestDataHome::TestDataHome() {
    m_oldXdg = qgetenv("XDG_DATA_HOME");
    m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    // The runtime folder must exist and be private, as the session's is.
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

TestDataHome::~TestDataHome() {
    Restore("XDG_DATA_HOME", m_oldXdg);
    Restore("XDG_CONFIG_HOME", m_oldConfig);
    Restore("XDG_RUNTIME_DIR", m_oldRuntime);
}

QString TestDataHome::DataFolder() const {
    return m_dir.filePath(QStringLiteral("Quorvent/Fendaro"));
}

void TestDataHome::WriteDataFile(const QString& name, const QByteArray& bytes) const {
    const QString path = QDir(DataFolder()).filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath()); // "diary/..." too
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray TestDataHome::ReadDataFile(const QString& name) const {
    QFile file(QDir(DataFolder()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString SourceDataFolder() {
    return QStringLiteral(FENDARO_SOURCE_DATA);
}

void FormFixture::WriteTable(const QString& fileName, const QStringList& lines) const {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + '\n';
    Home.WriteDataFile(fileName, bytes);
}

void FormFixture::WriteTables(const QStringList& lines) const {
    for (const char* name : {"Fendaro_en.txt", "Fendaro_ru.txt", "Fendaro_lt.txt"})
        WriteTable(QString::fromLatin1(name), lines);
}

TFendaroMainForm* FormFixture::TryStart(int deviceKind) {
    // The previous window lets go of the data folder first, as a program that was closed.
    Form.reset();
    FormOptions options;
    options.DeviceKind = deviceKind;
    options.DialogsOverride = &Dlg;
    options.BundleFolder = SourceDataFolder();
    options.Lock = TFendaroMainForm::LockDataFolder(Dlg, QString(), SystemLanguages);
    if (!options.Lock)
        return nullptr;
    options.Clock = Clock;
    options.SystemLanguages = SystemLanguages;
    Form = std::make_unique<TFendaroMainForm>(nullptr, options);
    return Form.get();
}

TFendaroMainForm& FormFixture::Start(int deviceKind) {
    if (!TryStart(deviceKind))
        qFatal("the data folder is held by another window");
    return *Form;
}

QByteArray FormFixture::DataFileAfterClosing(const QString& fileName) {
    if (!Form || !Form->close())
        return QByteArrayLiteral("<the window did not close>");
    return Home.ReadDataFile(fileName);
}

TFendaroMainForm& FormFixture::StartShown(int deviceKind) {
    Start(deviceKind);
    Form->show();
    Form->activateWindow();
    if (!QTest::qWaitForWindowActive(Form.get()))
        qWarning("window did not become active");
    return *Form;
}

void TypeInto(Edit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(edit, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void ClickRow(StringGrid* grid, int row) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(row, ProductTable::Name)).center());
}

void AddProduct(TFendaroMainForm& form, int productRow, const QString& kg, const QString& g,
                const QString& quantity) {
    ClickRow(form.Controls().ProductStringGrid, productRow);
    TypeInto(form.Controls().ProductKgEdit, kg);
    TypeInto(form.Controls().ProductGEdit, g);
    TypeInto(form.Controls().QuantityEdit, quantity);
    QTest::mouseClick(form.Controls().AddProductButton, Qt::LeftButton);
}

// Opens the list and clicks the item, as a user picks one.
void ChooseItem(QComboBox* box, int index) {
    // The list may ignore a release that follows its opening within the double-click interval;
    // with none, the click counts at once instead of after a wait.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    hints->setMouseDoubleClickInterval(0);
    const auto restore = qScopeGuard([hints, interval] { hints->setMouseDoubleClickInterval(interval); });
    box->showPopup();
    QAbstractItemView* view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QPoint at = view->visualRect(view->model()->index(index, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(box->currentIndex(), index);
}

bool ChooseLanguage(TFendaroMainForm& form, int index) {
    QComboBox* combo = form.Controls().LanguageComboBox;
    if (index < 0 || index >= combo->count())
        return false;
    if (index == 0)
        QTest::keyClick(combo, Qt::Key_Home);
    else if (index == combo->count() - 1)
        QTest::keyClick(combo, Qt::Key_End);
    else {
        if (combo->currentIndex() < 0)
            QTest::keyClick(combo, Qt::Key_Down); // from no item to the first
        if (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        else if (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }
    return combo->currentIndex() == index;
}

int ShownLanguage(const TFendaroMainForm& form) {
    const int language = form.Controls().LanguageComboBox->currentIndex() + 1;
    if (language == 0)
        return 0;
    for (const InterfaceTextRow& row : InterfaceTextTable)
        if (row.Kind == InterfaceTextKind::Caption)
            return form.windowTitle() == row.Text(language) ? language : -1;
    return -1;
}

void EditProductCell(TFendaroMainForm& form, int column, int row, const QString& text) {
    StringGrid* grid = form.Controls().ProductStringGrid;
    // The numbers are shown with the details switch.
    if (grid->isColumnHidden(column))
        QTest::mouseClick(form.Controls().KgKcalSwitch, Qt::LeftButton);
    QVERIFY(!grid->isColumnHidden(column));
    ClickRow(grid, row);
    form.Controls().MenuItemEditProduct->trigger();
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden())
            editor = e;
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The table commits from the event loop.
    QTRY_COMPARE(grid->Cell(column, row), text);
    QTRY_VERIFY(grid->ReadOnly());
}

void AddNewProduct(TFendaroMainForm& form, const QString& name, const QString& kcal) {
    form.Controls().MenuItemAddNewProduct->trigger();
    QVERIFY(!form.Controls().AddNewProductPanel->isHidden());
    TypeInto(form.Controls().AddNewProductNameEdit, name);
    TypeInto(form.Controls().AddNewProductkcalEdit, kcal);
    TypeInto(form.Controls().AddNewProductGramsEdit, QStringLiteral("100"));
    QTest::mouseClick(form.Controls().AddNewProductButton, Qt::LeftButton);
    QVERIFY(form.Controls().AddNewProductPanel->isHidden());
}
