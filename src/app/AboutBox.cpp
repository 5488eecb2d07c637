// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's picture and lines.
#include "app/AboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Icons.h"

// Builds the whole dialog in its constructor as one centred column, which takes ownership of the
// widgets through the layout, and closes it through accept.
TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("О программе"));
  auto* column = new QVBoxLayout(this);
  auto* picture = new QLabel;
  picture->setPixmap(ProgramIcon(64));
  picture->setAlignment(Qt::AlignCenter);
  column->addWidget(picture);
  // Each string becomes a label of its own, so another line needs only another entry here.
  for (const QString& line : {tr("Кавелунд"), tr("подвесных потолков"), tr("Версия %1").arg(KAVELUND_VERSION)}) {
    auto* text = new QLabel(line);
    text->setAlignment(Qt::AlignCenter);
    column->addWidget(text);
  }
  auto* ok = new QPushButton("Ok");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  column->addWidget(ok, 0, Qt::AlignCenter);
}
