#pragma once
// The pictures of the key page and the Direct panel, each stretched into the
// rectangle its window gives, as its bitmap was.
#include <QRect>
#include <QSize>
#include <vector>

#include "PackagePicture.h"
#include "modeltool/logic/direct/CModeDirect.h"
#include "modeltool/logic/pages/Cdialogkeyvalue.h"

class QPainter;

namespace kv::ui::pictures {

// Design size of a picture (the size of the bitmap it stands for).
QSize DesignSize(pages::KeyPicture picture);
QSize DesignSize(direct::DirectPicture picture, PackageKind package = PackageKind::Pins16);

// The notes beside the package pins for a picture (empty for the PWM
// command table and the scan keyboard, which are no package pictures).
std::vector<PinNote> PinNotes(pages::KeyPicture picture);
std::vector<PinNote> PinNotes(direct::DirectPicture picture,
                              PackageKind package = PackageKind::Pins16);

// look: the chip name and the package on the pictures.
void DrawKeyPicture(QPainter& painter, const QRect& target, pages::KeyPicture picture,
                    const pages::PageLook& look);
void DrawDirectPicture(QPainter& painter, const QRect& target, direct::DirectPicture picture,
                       const pages::PageLook& look);

QRect ToQRect(const pages::PixelRect& rect);

}  // namespace kv::ui::pictures
