/*
 * Looks up where the stroke log lies and hands that path to the cloud storage for upload.
 */
#include "menus/services/developer/DebugModeController.h"

#include "core/cloud/CloudStorageManager.h"
#include "handwriting/pen/StrokeLogManager.h"

void DebugModeController::OnSendLogPressed() const
{
    CloudStorageManager::Instance().UploadStrokeLogFile(StrokeLogManager::GetStrokeLogFilePath());
}
