#pragma once

#include <QObject>
#include <QStringList>

// The language of the interface and of the product table shown: 1 English, 2 Russian,
// 3 Lithuanian. Another number can only come from a settings file edited by hand; texts
// then stay as they are, and what must be said anyway is said in English.
class InterfaceLanguage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int Current() const { return Language; }
    bool Known() const;
    int OrEnglish() const;
    // The language of an item of the language list; another item keeps the current one.
    int OfListItem(int index) const;
    // As read from the settings file: no switch, no signal.
    void SetStored(int language) { Language = language; }
    // The language to start in when nothing is stored yet: the first of the system's
    // interface languages (as "ru-RU", "lt", "en-GB") that the program has, else English.
    static int ForSystemLanguages(const QStringList& uiLanguages);
    // The user chose another language; what follows from it listens to Changed.
    void Switch(int language);

signals:
    void Changed();

private:
    int Language = 0;
};
