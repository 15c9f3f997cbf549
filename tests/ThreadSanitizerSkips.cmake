# The unit test sources that a ThreadSanitizer build (FARWATCH_SANITIZE=thread) leaves out of its
# program: none of their tests starts a second thread, directly or through the code under test,
# so there is no race for the sanitizer to find; the Release and AddressSanitizer phases run them.
# Also left out: the content checks the test command runs in its release phase only.
#
# An opt-out list: a new test source runs under ThreadSanitizer until it is listed here. List a
# source only when no test in it starts a thread (scripts, script threads, mission managers, the
# achievement reporter, the logger's writer, the system opener...), and take it off the list when
# one of its tests begins to.
set(UNIT_TESTS_WITHOUT_A_SECOND_THREAD
  unit/achievements/AchievementBackendTest.cpp
  unit/achievements/AchievementEntryTest.cpp
  unit/achievements/AchievementFlagsTest.cpp
  unit/achievements/AchievementTableTest.cpp
  unit/achievements/VoidAchievementManagerTest.cpp
  unit/voyage/EmptyRosterRuleTest.cpp
  unit/app/GameHelpersTest.cpp
  unit/app/ProfileSaveTest.cpp
  unit/app/ScreenTableTest.cpp
  unit/assets/AboutPageTest.cpp
  unit/assets/AssetManifestTest.cpp
  unit/assets/CharacterFileTest.cpp
  unit/assets/DataTableTest.cpp
  unit/assets/ImageQualityTest.cpp
  unit/assets/LabelLegibilityTest.cpp
  unit/assets/MementoFileTest.cpp
  unit/assets/MissionContentTest.cpp
  unit/assets/PixelGlyphTest.cpp
  unit/assets/RankBadgeTest.cpp
  unit/assets/ShaderSourceTest.cpp
  unit/assets/SoundQualityTest.cpp
  unit/assets/UnlockedPanelTest.cpp
  unit/core/Base64Test.cpp
  unit/core/ColoursTest.cpp
  unit/core/FrameLoopTest.cpp
  unit/core/StateTraitsTest.cpp
  unit/core/InputManagerTest.cpp
  unit/core/QorTextTest.cpp
  unit/core/ScreenMathTest.cpp
  unit/core/SoftwareCursorTest.cpp
  unit/core/StateManagerTest.cpp
  unit/core/TimerManagerTest.cpp
  unit/crew/CardDragAndDropTest.cpp
  unit/crew/CharacterFileTest.cpp
  unit/crew/CharacterTest.cpp
  unit/crew/CrewCardStateTest.cpp
  unit/crew/CrewDeathsTest.cpp
  unit/crew/CrewDrawPlanTest.cpp
  unit/crew/CrewExperienceTest.cpp
  unit/crew/CrewLayoutTest.cpp
  unit/crew/CrewLoadingTest.cpp
  unit/crew/CrewQueriesTest.cpp
  unit/crew/CrewSaveSectionTest.cpp
  unit/crew/MementoTest.cpp
  unit/crew/OwnCharacterFolderTest.cpp
  unit/crew/PictureCheckTest.cpp
  unit/crewcreator/AppearanceCatalogueTest.cpp
  unit/crewcreator/CharacterFileWriterTest.cpp
  unit/crewcreator/CreatorEditorTest.cpp
  unit/crewcreator/NameGeneratorTest.cpp
  unit/crewcreator/NameListsTest.cpp
  unit/crewcreator/PickerPagingTest.cpp
  unit/crewcreator/PngEncodingTest.cpp
  unit/crewcreator/TraitSlotsTest.cpp
  unit/missions/ColourTagsTest.cpp
  unit/missions/CrewForMissionsTest.cpp
  unit/missions/LostGameDeathsTest.cpp
  unit/missions/MissionCatalogueTest.cpp
  unit/missions/MissionFileTest.cpp
  unit/missions/MissionManagerTest.cpp
  unit/missions/MissionScriptPathTest.cpp
  unit/missions/scripting/PatternMatcherTest.cpp
  unit/missions/scripting/ScriptBindingTest.cpp
  unit/missions/scripting/ScriptRunTest.cpp
  unit/platform/AtomicFileTest.cpp
  unit/platform/ClockTest.cpp
  unit/platform/CommandLineTest.cpp
  unit/platform/DirectoryListingTest.cpp
  unit/platform/FoldersTest.cpp
  unit/platform/JsonFileReaderTest.cpp
  unit/platform/LogTextTest.cpp
  unit/platform/RunLogFileTest.cpp
  unit/platform/SavedObjectFileTest.cpp
  unit/presentation/ElidedLineTest.cpp
  unit/presentation/LetterboxTest.cpp
  unit/presentation/RichTextStreamingTest.cpp
  unit/presentation/StartupTexturesTest.cpp
  unit/presentation/TextScalingTest.cpp
  unit/presentation/WindowPlacementTest.cpp
  unit/presentation/audio/AudioFailureTest.cpp
  unit/presentation/audio/MissionMusicTest.cpp
  unit/presentation/audio/MusicFadeTest.cpp
  unit/presentation/audio/MusicPlaylistTest.cpp
  unit/presentation/audio/NewVoyageSoundTest.cpp
  unit/presentation/audio/ShipSoundsTest.cpp
  unit/presentation/widgets/TooltipPlacementTest.cpp
  unit/presentation/widgets/TypingRulesTest.cpp
  unit/screens/achievements/AchievementBoardTest.cpp
  unit/screens/achievements/AchievementsLeaveTest.cpp
  unit/screens/credits/CreditsMotionTest.cpp
  unit/screens/credits/CreditsRollTest.cpp
  unit/screens/crew/CrewScreenSelectionTest.cpp
  unit/screens/deploy/DeployRulesTest.cpp
  unit/crew/LandingPartyTest.cpp
  unit/screens/end/EndFadeTest.cpp
  unit/screens/intro/IntroTest.cpp
  unit/screens/intro/OpeningCrawlTest.cpp
  unit/voyage/JumpCourseTest.cpp
  unit/voyage/LightJumpTest.cpp
  unit/screens/map/KeyboardCursorTest.cpp
  unit/screens/pause/PauseSaveRuleTest.cpp
  unit/screens/settings/SliderMathTest.cpp
  unit/voyage/NewGameHandOverTest.cpp
  unit/screens/setup/SetupSeatingTest.cpp
  unit/settings/FontEntriesTest.cpp
  unit/settings/ResolutionRulesTest.cpp
  unit/settings/SettingsStoreTest.cpp
  unit/voyage/AsteroidFieldTest.cpp
  unit/voyage/FogFileTest.cpp
  unit/voyage/MapPointerTest.cpp
  unit/voyage/PerlinNoiseTest.cpp
  unit/voyage/PlayerProfileTest.cpp
  unit/voyage/SectorClockTest.cpp
  unit/voyage/SectorGenerationTest.cpp
  unit/voyage/SectorRecapTest.cpp
  unit/voyage/SectorSaveTest.cpp
  unit/voyage/SectorStepTest.cpp
  unit/voyage/SectorWithShipTest.cpp
  unit/voyage/ShipMovementTest.cpp
  unit/voyage/ShipResourcesTest.cpp
  unit/voyage/ShipSystemsTableTest.cpp
  # Content checks that play missions on the script thread: the release phase runs them.
  unit/assets/CampaignEndingTest.cpp
  unit/assets/ResupplyMissionPlayTest.cpp
  unit/assets/SideMissionPlayTest.cpp
)

# Removes the listed sources from the list variable `sources_var`. A listed source that does not
# exist stops the configuration: a renamed test must not keep a stale entry here.
function(farwatch_leave_out_of_thread_sanitizer sources_var)
  set(sources ${${sources_var}})
  foreach(skipped IN LISTS UNIT_TESTS_WITHOUT_A_SECOND_THREAD)
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${skipped})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "tests/ThreadSanitizerSkips.cmake lists ${skipped}, which does not exist")
    endif()
    list(REMOVE_ITEM sources ${path})
  endforeach()
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()
