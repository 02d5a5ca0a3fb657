/*
 * Builds every page logic object on its own FakeWindow, all owned by one shared fake main window,
 * with the address page also given one register store. Each page is then bound and initialised in
 * tab order, so tests start from the set-up state. ReadAll afterwards gathers every page's
 * settings into one structure.
 */
#pragma once
// The seven packet pages and the Direct panel on fake windows, set up in the
// tab host's order, with a fake main dialog as their owner.
#include <memory>

#include "FakeWindow.h"
#include "models/Profiles.h"
#include "modeltool/core/RegisterStore.h"
#include "modeltool/logic/direct/CModeDirect.h"
#include "modeltool/logic/pages/Cdialogaddr.h"
#include "modeltool/logic/pages/Cdialogbasic.h"
#include "modeltool/logic/pages/Cdialogkeyvalue.h"
#include "modeltool/logic/pages/Cdialoglbd.h"
#include "modeltool/logic/pages/Cdialogpreamble.h"
#include "modeltool/logic/pages/Cdialogstopbit.h"
#include "modeltool/logic/pages/Cdialogsync.h"

namespace kv::ui::pages::test {

struct PagesHarness {
  // The store and the windows are declared before the pages, so by C++ member order they exist
  // before the pages that take them are constructed.
  core::S_RegisterStore store;
  FakeWindow main, basicW, preambleW, syncW, addrW, keyW, lbdW, stopW, directW;
  logic::pages::Cdialogbasic basic{basicW, &main};
  logic::pages::Cdialogpreamble preamble{preambleW, &main};
  logic::pages::Cdialogsync sync{syncW, &main};
  logic::pages::Cdialogaddr addr{addrW, &main, store};
  logic::pages::Cdialogkeyvalue key{keyW, &main, models::Kv431Profile().keys};
  logic::pages::Cdialoglbd lbd{lbdW, &main};
  logic::pages::Cdialogstopbit stop{stopW, &main};
  logic::direct::CModeDirect direct{directW, &main};

  PagesHarness() {
    // Written before the Init calls because the Direct panel's set-up already shows a sleep time
    // from it (0.40ms in its tests).
    main.texts[1040] = "10.00";  // data rate as the main dialog starts
    directW.clientSize = {912, 323};
    keyW.clientSize = {996, 349};
    Init(basicW, basic);
    Init(preambleW, preamble);
    Init(syncW, sync);
    Init(addrW, addr);
    Init(keyW, key);
    Init(lbdW, lbd);
    Init(stopW, stop);
    Init(directW, direct);
  }

  void ReadAll(core::S_RadioSettings& s) const {
    for (const logic::pages::PacketPage* p : std::initializer_list<const logic::pages::PacketPage*>{
             &basic, &preamble, &sync, &addr, &key, &lbd, &stop, &direct}) {
      p->ReadSettings(s);
    }
  }

 private:
  static void Init(FakeWindow& w, logic::pages::PacketPage& page) {
    // Handlers are bound before OnInitDialog, so texts set during set-up already fire the page's
    // Change handlers.
    w.Bind(page.Bindings());
    page.OnInitDialog();
  }
};

}  // namespace kv::ui::pages::test
