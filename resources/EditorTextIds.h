// Names for the action editor's identifiers in EditorTexts.def. The grid buttons
// 3000..3003 are named in TextIds.h (kGridAddCaption ... kGridDeleteHint).
// Texts the editor shows but takes from elsewhere:
// - the hint of qvVlcGet, qvVlcSet, qvVlcPlayerPlay, qvVlcPlayerPause, qvVlcPlayerStop,
//   qvVlcPlayerNextFrame, qvVlcPlayerMrl, qvVlcPlayerVideoGet, qvVlcPlayerVideoSet,
//   qvVlcPlayerAudioGet, qvVlcPlayerAudioSet and qvVlcPlayerNavGoTo is the action's own
//   hint, whose identifier is the action number; qvVlcPlayerAudioGetEx shows the hint
//   of qvVlcPlayerAudioGet (20), not its own;
// - the qvVlcStrings grid captions are the state texts (kStateTextBase + member);
// - the logo text is kPluginTitle;
// - a combo item or grid row whose caption equals its keyword has no text: the
//   control shows the keyword.
// Any thread.
#pragma once

namespace lumora::text {

constexpr unsigned kEditorPropertiesSuffix = 3004;

// Text field buttons; the file and folder tips are also the dialogs' default titles.
constexpr unsigned kEditorSelectRectangleTip = 3005;
constexpr unsigned kEditorSelectObjectTip = 3006;
constexpr unsigned kEditorInsertVariableTip = 3007;
constexpr unsigned kEditorAdvancedFileOptionsTip = 3008;
constexpr unsigned kEditorSelectFile = 3009;
constexpr unsigned kEditorSelectFolder = 3010;
constexpr unsigned kEditorAllFilesFilter = 3011;

// Radio captions of the True/False panel; the grid's True/False pick list holds
// parameter values and does not use them.
constexpr unsigned kEditorTrueRadioCaption = 3012;
constexpr unsigned kEditorFalseRadioCaption = 3013;

constexpr unsigned kEditorSelectColorTip = 3014;
constexpr unsigned kEditorRgbCaption = 3015;
constexpr unsigned kEditorColorFormatTip = 3016;

constexpr unsigned kEditorOkCaption = 3017;
constexpr unsigned kEditorCancelCaption = 3018;
constexpr unsigned kEditorHelpCaption = 3019;

constexpr unsigned kEditorPlayerNameCaption = 3020;
constexpr unsigned kEditorResultCaption = 3021;

// qvVlcInit; the flag caption is also the ShowErrors item of qvVlcGet and qvVlcSet.
constexpr unsigned kEditorInitFolderCaption = 3022;
constexpr unsigned kEditorShowErrorsCaption = 3023;
constexpr unsigned kEditorInitHint = 3024;

// qvVlcGet and qvVlcSet; the captions are shared with the player dialogs.
constexpr unsigned kEditorInformationCaption = 3025;
constexpr unsigned kEditorVlcVersionItem = 3026;
constexpr unsigned kEditorVlcVersionIntItem = 3027;
constexpr unsigned kEditorVlcDirItem = 3028;
constexpr unsigned kEditorUsedLibsItem = 3029;
constexpr unsigned kEditorPlayersListItem = 3030;
constexpr unsigned kEditorPropertyCaption = 3031;
constexpr unsigned kEditorValueCaption = 3032;

// qvVlcPlayerCreate. The cursor texts are also qvVlcPlayerCursor's; the event captions
// are also the qvVlcPlayerSetAction items and the property captions the
// qvVlcPlayerConfigGet and qvVlcPlayerConfigSet items.
constexpr unsigned kEditorCreateRectangleCaption = 3033;
constexpr unsigned kEditorCreateRectangleNote = 3034;
constexpr unsigned kEditorCursorFileCaption = 3035;
constexpr unsigned kEditorCursorFileTitle = 3036;
constexpr unsigned kEditorCursorFileFilter = 3037;
constexpr unsigned kEditorCreatePropertiesCaption = 3038;
constexpr unsigned kEditorCreateEventsCaption = 3039;
constexpr unsigned kEditorOnMediaChangedCaption = 3040;
constexpr unsigned kEditorOnOpeningCaption = 3041;
constexpr unsigned kEditorOnPlayingCaption = 3042;
constexpr unsigned kEditorOnPlayEndedCaption = 3043;
constexpr unsigned kEditorOnPausedCaption = 3044;
constexpr unsigned kEditorOnStoppedCaption = 3045;
constexpr unsigned kEditorOnStateChangedCaption = 3046;
constexpr unsigned kEditorOnLengthChangedCaption = 3047;
constexpr unsigned kEditorOnSeekableChangedCaption = 3048;
constexpr unsigned kEditorOnPausableChangedCaption = 3049;
constexpr unsigned kEditorOnPlayerErrorCaption = 3050;
constexpr unsigned kEditorOnSnapshotTakenCaption = 3051;
constexpr unsigned kEditorOnMediaMetaChangedCaption = 3052;
constexpr unsigned kEditorOnFullScreenExitCaption = 3053;
constexpr unsigned kEditorOnDblClickCaption = 3054;
constexpr unsigned kEditorOnLeftClickCaption = 3055;
constexpr unsigned kEditorOnRightClickCaption = 3056;
constexpr unsigned kEditorOnMiddleClickCaption = 3057;
constexpr unsigned kEditorOnMouseEnterCaption = 3058;
constexpr unsigned kEditorOnMouseExitCaption = 3059;
constexpr unsigned kEditorOnResizeCaption = 3060;
constexpr unsigned kEditorOnDropFilesCaption = 3061;
constexpr unsigned kEditorAutoPlayCaption = 3062;
constexpr unsigned kEditorAutoRewindCaption = 3063;
constexpr unsigned kEditorAcceptFilesCaption = 3064;
constexpr unsigned kEditorHideCursorCaption = 3065;
constexpr unsigned kEditorHideCursorTimeOutCaption = 3066;
constexpr unsigned kEditorBkgColorCaption = 3067;
constexpr unsigned kEditorReadMetaCaption = 3068;
constexpr unsigned kEditorReadTimeHmsCaption = 3069;
constexpr unsigned kEditorUseStateStringCaption = 3070;
constexpr unsigned kEditorCreateHint = 3071;

constexpr unsigned kEditorDestroyHint = 3072;

// qvVlcPlayerMrl: the source types and the captions of the third field by source type.
constexpr unsigned kEditorMrlSourceTypeCaption = 3073;
constexpr unsigned kEditorMediaFileItem = 3074;
constexpr unsigned kEditorMrlMediaFileCaption = 3075;
constexpr unsigned kEditorMrlUrlCaption = 3076;
constexpr unsigned kEditorMrlDvdCaption = 3077;
constexpr unsigned kEditorMrlAnyCaption = 3078;

// qvVlcPlayerSet and qvVlcPlayerGet; "Control element:" also heads the video and
// audio settings.
constexpr unsigned kEditorControlElementCaption = 3079;
constexpr unsigned kEditorPositionItem = 3080;
constexpr unsigned kEditorPlayRateItem = 3081;
constexpr unsigned kEditorFullScreenItem = 3082;
constexpr unsigned kEditorPlayerSetHint = 3083;
constexpr unsigned kEditorPosHmsItem = 3084;
constexpr unsigned kEditorLenHmsItem = 3085;
constexpr unsigned kEditorMediaLocationItem = 3086;
constexpr unsigned kEditorLastErrorItem = 3087;
constexpr unsigned kEditorPlayerGetHint = 3088;

constexpr unsigned kEditorConfigGetHint = 3089;

constexpr unsigned kEditorVideoWidthItem = 3090;
constexpr unsigned kEditorVideoHeightItem = 3091;
constexpr unsigned kEditorAspectRatioItem = 3092;
constexpr unsigned kEditorVideoScaleItem = 3093;
constexpr unsigned kEditorFiltersEnableItem = 3094;
constexpr unsigned kEditorDeinterlaceFilterItem = 3095;
constexpr unsigned kEditorDeinterlaceModeItem = 3096;

constexpr unsigned kEditorAudioMuteItem = 3097;
constexpr unsigned kEditorAudioChannelItem = 3098;
constexpr unsigned kEditorAudioChannelIntItem = 3099;
constexpr unsigned kEditorAudioDelayItem = 3100;
constexpr unsigned kEditorAudioTrackCountItem = 3101;
constexpr unsigned kEditorAudioTrackIdItem = 3102;
constexpr unsigned kEditorAudioTrackNumberItem = 3103;
constexpr unsigned kEditorAudioTrackIdListItem = 3104;
constexpr unsigned kEditorAudioTrackListItem = 3105;

// qvVlcPlayerNavGet and qvVlcPlayerNavGoTo.
constexpr unsigned kEditorVideoChapterCountItem = 3106;
constexpr unsigned kEditorVideoChapterItem = 3107;
constexpr unsigned kEditorVideoChapterListItem = 3108;
constexpr unsigned kEditorVideoTitleCountItem = 3109;
constexpr unsigned kEditorVideoTitleItem = 3110;
constexpr unsigned kEditorVideoTitleListItem = 3111;
constexpr unsigned kEditorNavGetHint = 3112;
constexpr unsigned kEditorNavTypeCaption = 3113;
constexpr unsigned kEditorNavGoToCaption = 3114;

constexpr unsigned kEditorConfigColorCaption = 3115;
constexpr unsigned kEditorBooleanValueCaption = 3116;
constexpr unsigned kEditorConfigSetHint = 3117;

constexpr unsigned kEditorEventCaption = 3118;
constexpr unsigned kEditorSubroutineCaption = 3119;
constexpr unsigned kEditorSetActionHint = 3120;

constexpr unsigned kEditorSnapshotFileCaption = 3121;
constexpr unsigned kEditorSnapshotWidthCaption = 3122;
constexpr unsigned kEditorSnapshotHeightCaption = 3123;
constexpr unsigned kEditorSnapshotHint = 3124;

constexpr unsigned kEditorStringsGridCaption = 3125;
constexpr unsigned kEditorUseDefaultsCaption = 3126;
constexpr unsigned kEditorStringsHint = 3127;

constexpr unsigned kEditorCursorHint = 3128;

// qvVlcPlayerAudioGetEx: items, then the captions of the third field by item.
constexpr unsigned kEditorTrackNameByIdItem = 3129;
constexpr unsigned kEditorTrackIdByNameItem = 3130;
constexpr unsigned kEditorTrackIdByNumberItem = 3131;
constexpr unsigned kEditorTrackNumberByIdItem = 3132;
constexpr unsigned kEditorTrackIdCaption = 3133;
constexpr unsigned kEditorTrackNameCaption = 3134;
constexpr unsigned kEditorTrackNumberCaption = 3135;

// qvVlcMediaMetaWrite and qvVlcMediaMetaRead.
constexpr unsigned kEditorMetaSourceCaption = 3136;
constexpr unsigned kEditorMetaWriteGridCaption = 3137;
constexpr unsigned kEditorReplaceAllCaption = 3138;
constexpr unsigned kEditorMetaTrackNumberCaption = 3139;
constexpr unsigned kEditorMetaEncodedByCaption = 3140;
constexpr unsigned kEditorMetaWriteHint = 3141;
constexpr unsigned kEditorMetaReadGridCaption = 3142;
constexpr unsigned kEditorMetaNowPlayingCaption = 3143;
constexpr unsigned kEditorMetaReadHint = 3144;

constexpr unsigned kEditorColorBoxCaption = 3145;
constexpr unsigned kEditorColorBoxHint = 3146;

}  // namespace lumora::text
