#pragma once
// The functions of page.js, the page's side of the browser build.

extern "C" {
void fd_mount_saves(const char* readyFunction);
void fd_copy_saves();
void fd_show_notice(const char* text, int fatal);
void fd_log_first_frame();
int fd_page_width();
int fd_page_height();
double fd_css_per_pixel();
void fd_publish_game(void* game);
int fd_test_mode();
}
