#pragma once

class InterfaceKit;

// The interface art, one function per family of screens.
void drawGeneralImages(InterfaceKit& kit);   // root icon, general/ (cursor, panels, saves, ranks, platforms)
void drawTitleImages(InterfaceKit& kit);     // title_screen/, options_screen/, menu_popup/, credits/, logos
void drawCrewImages(InterfaceKit& kit);      // crewselection_screen/, crew_creator/, crew_screen/
void drawMissionImages(InterfaceKit& kit);   // deploymanager/, briefing/, ingamescreen/
void drawShipImages(InterfaceKit& kit);      // sector_summary/, ship_systems/, achievements_screen/
