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
QSize DesignSize(logic::pages::KeyPicture picture);
QSize DesignSize(logic::direct::DirectPicture picture, PackageKind package = PackageKind::Pins16);

// The notes beside the package pins for a picture (empty for the PWM
// command table and the scan keyboard, which are no package pictures).
std::vector<PinNote> PinNotes(logic::pages::KeyPicture picture);
std::vector<PinNote> PinNotes(logic::direct::DirectPicture picture,
                              PackageKind package = PackageKind::Pins16);

// look: the chip name and the package on the pictures.
void DrawKeyPicture(QPainter& painter, const QRect& target, logic::pages::KeyPicture picture,
                    const logic::pages::PageLook& look);
void DrawDirectPicture(QPainter& painter, const QRect& target, logic::direct::DirectPicture picture,
                       const logic::pages::PageLook& look);

QRect ToQRect(const logic::pages::PixelRect& rect);

}  // namespace kv::ui::pictures
