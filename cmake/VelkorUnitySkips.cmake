# Sources that cannot share a unity batch (paths from the checkout's root),
# each with the reason. Sources that define a macro share none by themselves.
set(VELKOR_UNITY_SKIPS
  # Qt's headers make "emit" a macro, and the signal dispatcher has a member
  # of that name.
  platform/libvelkor/src/wallet/collectibles.cpp
  platform/libvelkor/src/wallet/sticker_images.cpp
  platform/libvelkor/src/image_tools.cpp
  platform/libvelkor/src/messenger/message_images.cpp
  # The same for a member named "slots".
  tests/app/modules/main/profile_section/settings_pages_slots_test.cpp
  # The same for the peer process's member named "signals".
  tests/app/modules/main/chat_section/community_join_shell_test.cpp
  tests/app_service/service/community/community_over_standin_test.cpp
  tests/app_service/service/community/community_two_profiles_test.cpp
  tests/app_service/service/contacts/contacts_presence_test.cpp
  tests/app_service/service/contacts/contacts_two_profiles_test.cpp
  tests/e2e/peer_text_walk_test.cpp
  tests/platform/libvelkor/peer_process_fixture.cpp
  # They name the shared helpers test::..., which another file's test
  # namespace inside theirs would take.
  tests/app/core/task_arg_codec_test.cpp
  tests/app_service/service/activity_center/activity_center_task_args_test.cpp
  tests/app_service/service/collectible/collectible_task_args_test.cpp
  tests/app_service/service/community/community_task_args_test.cpp
  tests/app_service/service/community_tokens/community_tokens_task_args_test.cpp
  tests/app_service/service/contacts/contacts_task_args_test.cpp
  tests/app_service/service/ens/ens_task_args_test.cpp
  tests/app_service/service/message/message_task_args_test.cpp
  tests/app_service/service/stickers/sticker_task_args_test.cpp
  tests/app_service/service/token/token_task_args_test.cpp
  tests/app_service/service/transaction/transaction_task_args_test.cpp
  # Their test helpers' names are those of another test header's helpers.
  tests/app/modules/shared_models/mondrel_model_test.cpp
  tests/app/modules/startup/flows_test.cpp
  tests/app/modules/shared_models/shared_models_qml_test.cpp
  tests/app/modules/shared_models/wallet_models_qml_test.cpp
  tests/platform/libvelkor/standin_profile.cpp
)
