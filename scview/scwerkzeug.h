/* scwerkzeug.h -- the host's tool programs: starting them from the program
** folder (host setting "EXEC"), the wait box shown while a tool's window is
** open, the object-selection tool's result file, 7-Zip archives and a bitmap
** shown in a message sheet.
**
** Tools are separate processes started directly, never through a command
** interpreter: every argument reaches the tool as it stands.
*/
#ifndef SCWERKZEUG_H
#define SCWERKZEUG_H

/* The object picked in the object-selection tool. */
typedef struct ZAMObjectSelection {
    int nummer1;            /* first number of the result file */
    int nummer2;            /* second number */
    int archiviert;         /* non-zero: the object's data lie in an archive */
    char text1[40];         /* the object's name */
    char text2[40];
    char text3[40];
    char text4[260];        /* path of the object's data file, no extension */
    char text5[40];
    char text6[40];
    char archiv[260];       /* the 7-Zip archive holding the data */
} ZAMObjectSelection;

/* The one record Spawn_ZAM_Object_Selection fills and hands out. */
extern ZAMObjectSelection CURRENT_EXPORT_OBJECT;
/* Process id of the photo viewer last started, -1 when none. */
extern int LUMIVEX_WIN_ID;

/* Runs the object-selection tool with kind as its argument and reads its
** result file "Velmora.tmp" from the temporary folder (deleted after
** reading). Null when the tool is open already (told in a message), the
** program folder is not set, the tool cannot be started, or the temporary
** folder or the result file is missing. */
ZAMObjectSelection *Spawn_ZAM_Object_Selection(int kind);

/* Runs the plan viewer with file (and option when not null) and waits until
** its window has closed: 1, or 0 when it is open already (message), the
** program folder is not set or it cannot be started. */
int Spawn_ZAM_Kestrix_OpenFile(const char *file, const char *option);
int Spawn_ZAM_Kestrix(const char *file);

/* Shows a picture file in the photo viewer without waiting. A viewer still
** running from before is only brought forward. */
void Run_Lumivex(const char *file);

/* Shows the bitmap file (w x h pixels) in a sheet in the middle of the
** screen and waits for its OK button. */
void Show_Message_Picture(const char *title, const char *bitmap, int w, int h);

/* Extracts member from the 7-Zip archive into folder with the program
** "7za" of the program folder; its output goes to "7zprot.txt" in the
** temporary folder. 0 done, 1 archive not readable, 2 folder not writable,
** 3 "EXEC" not set, 4 "TEMP" not set, 5 the archiver failed or could not
** be started. */
int GetFile_from_ExArchiv(const char *archive, const char *member, const char *folder);

/* For the tools' callers: the tool's program path (program folder and file
** joined with '/') into path (size bytes). 0 when the program folder is not
** set or the path does not fit. */
int ZAMToolProgramPath(const char *file, char *path, int size);

/* The wait box: shown in the middle of the screen with text at the x offset
** tx from the middle, it waits up to 3 seconds for the window titled
** title (compared over length characters) to appear and animates its
** squares until that window has gone. */
void ZAMToolWaitBox(const char *title, int length, const char *text, int tx);

/* Puts the record and the viewer's id back. Part of SCVIEW_Reset_State. */
void SCWERKZEUG_Reset_State(void);

#endif
