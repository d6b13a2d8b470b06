#pragma once

// libcurl's process-wide set-up, done once before the first handle; safe from any thread.
void ensure_curl_initialised();
