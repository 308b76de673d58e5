/// The game's documents on the server. Look in the two base classes for an operation.
#pragma once

#include "core/cloud/LeaderBoardDocuments.h"
#include "core/cloud/SharedCommentDocuments.h"
#include "engine/Service.h"

class CloudDocumentStoreManager final : public Service<CloudDocumentStoreManager>,
                                        public LeaderBoardDocuments,
                                        public SharedCommentDocuments {};
