// SPDX-License-Identifier: GPL-3.0-or-later
// Failed file commands told in Russian, one form for reading and writing alike.
#include "platform/FileFailure.h"

#include "platform/Translate.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

// Gives the sentence's opening as written, not yet translated. FileFailureText passes it through
// Tr, so the context marked here must be the one used there, or the translation is not found.
const char* Head(TFileAction Action) {
  switch (Action) {
  case TFileAction::OpenPlan:
    return KV_TRANSLATE_NOOP("TFileFailure", "Не удалось открыть план");
  case TFileAction::OpenDrawing:
    return KV_TRANSLATE_NOOP("TFileFailure", "Не удалось открыть чертеж");
  case TFileAction::SavePlan:
    return KV_TRANSLATE_NOOP("TFileFailure", "Не удалось сохранить план");
  case TFileAction::ReadParams:
    return KV_TRANSLATE_NOOP("TFileFailure", "Не удалось прочитать параметры");
  case TFileAction::SaveParams:
    return KV_TRANSLATE_NOOP("TFileFailure", "Не удалось сохранить параметры");
  case TFileAction::WriteReport:
    return KV_TRANSLATE_NOOP("TFileFailure", "Не удалось записать отчет");
  case TFileAction::ExportDrawing:
    return KV_TRANSLATE_NOOP("TFileFailure", "Не удалось записать чертеж");
  }
  // Reached when the value is none of the enumerators; with no default branch a compiler can warn
  // of one left out above.
  return KV_TRANSLATE_NOOP("TFileFailure", "Не удалось");
}

// Sorts the commands into the two vocabularies of Why: the same code means a missing file on
// reading and a missing folder on writing.
bool Reading(TFileAction Action) {
  return Action == TFileAction::OpenPlan || Action == TFileAction::OpenDrawing ||
         Action == TFileAction::ReadParams;
}

// Picks the cause from the most specific to the least: no error object, the error's own reason, a
// folder at Path, then the error code.
std::string Why(TFileAction Action, const std::string& Path, const EInOutError* Error) {
  if (!Error) return Tr("TFileFailure", "файл повреждён: точки плана лежат дальше 1000 м от начала координат");
  if (!Error->Reason.empty()) return Error->Reason;
  // Asked after the failure, so it tells what is at Path now; st is used only when the call
  // succeeded.
  struct stat st {};
  const bool exists = stat(Path.c_str(), &st) == 0;
  // Comes before the codes, which do not tell a folder from a file that is merely refused.
  if (exists && S_ISDIR(st.st_mode)) return Tr("TFileFailure", "это папка, а не файл");
  const int code = Error->ErrorCode;
  if (Reading(Action)) {
    // Codes are compared with those of freshly made platform errors, so their numbers are not
    // repeated here. Reading past the end of a file of 0 bytes means empty, of a longer one
    // damaged or cut short.
    if (code == ReadBeyondEnd().ErrorCode)
      return exists && st.st_size == 0 ? Tr("TFileFailure", "файл пуст") : Tr("TFileFailure", "файл повреждён или обрезан");
    if (code == FileErrorFromErrno(ENOENT).ErrorCode) return Tr("TFileFailure", "файл не найден");
    if (code == FileErrorFromErrno(EACCES).ErrorCode) return Tr("TFileFailure", "нет доступа к файлу");
    return Tr("TFileFailure", "ошибка чтения файла");
  }
  // Writing can create the file itself, so a missing name here points at the folder.
  if (code == FileErrorFromErrno(ENOENT).ErrorCode) return Tr("TFileFailure", "нет такой папки");
  if (code == FileErrorFromErrno(EACCES).ErrorCode)
    return exists && !S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode)
               ? Tr("TFileFailure", "это не обычный файл (канал или сокет)")
               : Tr("TFileFailure", "нет права на запись");
  if (code == FileErrorFromErrno(ENOSPC).ErrorCode) return Tr("TFileFailure", "на диске не хватает места");
  return Tr("TFileFailure", "ошибка записи");
}

} // namespace

std::string FileFailureText(TFileAction Action, const std::string& Path,
                            const EInOutError* Error) {
  // The path is joined on after translation, so translators see the opening words alone.
  const std::string head = Tr("TFileFailure", Head(Action)) + " «" + Path + "»: ";
  // A reason of the program's own (a newer file version, a damaged drawing) is worded already.
  if (Error && Error->Reason.empty() && !IsPlatformMessage(Error->what()))
    return head + Error->what() + ".";
  std::string message = head + Why(Action, Path, Error);
  if (Error) message += std::string(" (") + Error->what() + ")";
  return message + ".";
}

// Compares with the texts the platform's errors carry now. The last test is a match at the very
// start: "I/O error 5" passes, "Disk I/O error 5" does not.
bool IsPlatformMessage(const std::string& Text) {
  for (int err : {ENOENT, EACCES, ENOSPC})
    if (Text == FileErrorFromErrno(err).what()) return true;
  return Text == ReadBeyondEnd().what() || Text.rfind("I/O error ", 0) == 0;
}
