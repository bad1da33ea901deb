/* C interface of the smart-card flow library. Returned texts are released with
 * the backend library's Free. */
#ifndef LIBMONDREL_H
#define LIBMONDREL_H

#ifdef __cplusplus
extern "C" {
#endif

typedef void (*MondrelSignalCallback)(const char* signalJson);

char* MondrelStartFlow(int flowType, char* paramsJson);
char* MondrelCancelFlow(void);
char* MondrelResumeFlow(char* paramsJson);
void MondrelSetSignalEventCallback(MondrelSignalCallback callback);
char* MondrelInitFlow(char* pairingsFile);

#ifdef __cplusplus
}
#endif
#endif
