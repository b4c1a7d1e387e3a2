/* Resource numbers of the built-in pictures and the icon.
 *
 * Plain macros, read both by the resource compiler (resources.rc) and by
 * C++; nothing here needs windows.h. The five pictures are JPEG streams
 * stored as raw data: find them with
 *   ::FindResourceW(module, MAKEINTRESOURCEW(IDR_KEYHELP), RT_RCDATA)
 * (TILVERA_RT_JPEG has the same value as RT_RCDATA for code without windows.h). */
#ifndef TILVERA_ASSETS_RESOURCE_IDS_H
#define TILVERA_ASSETS_RESOURCE_IDS_H

/* The icon of the three windows and the program file's one icon group. */
#define IDI_TILVERA 1

/* Version information block. */
#define IDV_VERSION 1

/* The panorama, 2048 x 2048 and 1024 x 1024, baseline JPEG. */
#define IDR_PANORAMA_LARGE 101
#define IDR_PANORAMA_SMALL 102
/* The quality banners, 610 x 80, baseline JPEG. */
#define IDR_BANNER_MEDIUM 103
#define IDR_BANNER_LOW 104
/* The key help, 650 x 286, progressive JPEG; the viewer and the settings
 * window show this one image. */
#define IDR_KEYHELP 105

/* Resource type of the pictures: RCDATA (RT_RCDATA). */
#define TILVERA_RT_JPEG 10

#endif
