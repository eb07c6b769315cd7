#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

void QtDialogs::Message(const QString& text) {
    QMessageBox::information(m_parent, QApplication::applicationDisplayName(), text);
}

// Escape or closing the box answers No: a deletion only goes ahead on a clear Yes.
bool QtDialogs::Confirm(const QString& text) {
    return QMessageBox::question(m_parent, QApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

QString QtDialogs::OpenFile(const QString& filter) {
    return QFileDialog::getOpenFileName(m_parent, QString(), QString(), QtFilter(filter));
}

QString QtDialogs::SaveFile(const QString& filter) {
    return QFileDialog::getSaveFileName(m_parent, QString(), QString(), QtFilter(filter));
}

QString QtDialogs::QtFilter(const QString& filter) {
    // Pairs of description and pattern; Qt reads the patterns from the description.
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        entries.append(parts.at(i));
    return entries.join(QStringLiteral(";;"));
}
