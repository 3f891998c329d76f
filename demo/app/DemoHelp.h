// The demo's command-line help, wrapped by words, and the same text as a manual page.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

struct DemoHelp {
    QString program;                    // the program's name, as typed
    QString description;                // what the program is, one paragraph
    QList<QCommandLineOption> options;  // in the order shown; those hidden from help are left out
};

// "Usage: ...", the description and one entry per option, every line at most width columns.
QString HelpText(const DemoHelp& help, int width = 79);
// The same text as a manual page of section 1 (troff for man(7)).
QString ManPage(const DemoHelp& help, const QString& version, const QString& date);
// text in lines of at most width columns (a CJK character takes two): lines break at a space or
// beside a wide character, never inside a run of Latin letters, digits and signs, and never
// before a closing mark such as "，" or after an opening one such as "（". A run longer than
// width keeps a line of its own.
QStringList WrapByWords(const QString& text, int width);
// Columns a terminal gives the text (two for each wide character).
int DisplayColumns(const QString& text);
