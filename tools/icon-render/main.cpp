// corvane-icon-render: writes the program icon as PNG files, one per size
// the desktop's icon theme knows, from the same drawing the windows use.
// Run by the build; the files are installed into the hicolor theme.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "platform/qt/app_icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: corvane-icon-render OUTPUT-DIRECTORY\n");
    return 1;
  }
  // No display is needed to draw into images.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "corvane-icon-render: cannot create %s\n", argv[1]);
    return 1;
  }
  for (int size : corvane::kIconSizes) {
    const QString path = QStringLiteral("%1/%2.png").arg(dir).arg(size);
    if (!corvane::CorvaneIconImage(size).save(path, "PNG")) {
      std::fprintf(stderr, "corvane-icon-render: cannot write %s\n",
                   qPrintable(path));
      return 1;
    }
  }
  return 0;
}
