// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its settings, help and data: the user's configuration folder, the
// installed data folder and the program's own folder.
#pragma once

#include <QString>
#include <QStringList>

// The user's own folder of the program, $XDG_CONFIG_HOME/kavelund; it may not exist yet.
QString UserConfigDir();
// The user's "Default.kpm", which "Сохранить как умолчание" writes.
QString UserDefaultsFile();
// The installed data folders: the one of the install prefix, then the one beside a
// relocated installation of the program in ProgramDir.
QStringList DataDirs(const QString& ProgramDir);
// Every place a "Default.kpm" is looked for at start, first choice first: the user's copy, the
// installed data folders, the program's folder (so a build tree still works).
QStringList DefaultsFiles(const QString& ProgramDir);
// The help's start page: beside the program in a build tree, else the installed one; empty when
// there is none. Language "en" prefers the English page of the same folder.
QString HelpPage(const QString& ProgramDir, const QString& Language = QString());
// Whether Path holds a whole parameters file; an empty string when it does, otherwise the
// platform's message of what is wrong.
QString ParamsFileProblem(const QString& Path);
