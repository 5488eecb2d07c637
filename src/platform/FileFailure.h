// SPDX-License-Identifier: GPL-3.0-or-later
// The user's words for a failed file command: what was done to which file, why, and the
// platform's own message in brackets.
#pragma once

#include <string>

#include "platform/BinaryFile.h"

enum class TFileAction {
  OpenPlan,
  OpenDrawing,
  SavePlan,
  ReadParams,
  SaveParams,
  WriteReport,
  ExportDrawing,
};

// "Не удалось сохранить план «/home/a/офис.kdf»: на диске не хватает места (Disk full)."
// Without Error, a plan that was read whole but whose points lie out of range. An error that
// is not one of the platform's carries its own words, which stand as they are.
std::string FileFailureText(TFileAction Action, const std::string& Path,
                            const EInOutError* Error);

// Whether Text is one of the platform's own file messages ("File not found", "Disk full", ...),
// not a reason of the program's that is worded already.
bool IsPlatformMessage(const std::string& Text);
