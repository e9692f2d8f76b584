"""The longest task on a page's main thread from its navigation's start to its usable window,
read from a DevTools performance trace of the load.

The page's main thread is the thread named CrRendererMain of the process whose navigationStart
names the page's address; that mark is the page's time origin, from which the usable time is
counted. Its tasks are the complete events named RunTask, each a top-level task with the
microtasks run after it; ThreadControllerImpl::RunTask ends before those, and the program's
continuations run there. A task counts whole if any of it falls in the window.
"""

CATEGORIES = ["devtools.timeline", "disabled-by-default-devtools.timeline", "blink.user_timing"]
PATIENCE = 60  # seconds for the browser to hand over its trace


def traced(browser, url, load):
    """Runs load(), a load of url that answers the milliseconds from navigation to usable
    window, with the whole browser traced; the longest main-thread task meanwhile, in ms."""
    browser.call_browser("Tracing.start", {"traceConfig": {"includedCategories": CATEGORIES},
                                           "transferMode": "ReportEvents"})
    try:
        usable = load()
    finally:
        browser.call_browser("Tracing.end")
    browser.wait_for_event("Tracing.tracingComplete", PATIENCE, session=False)
    events = [event for chunk in browser.take_events("Tracing.dataCollected", session=False)
              for event in chunk["value"]]
    return longest(events, url, usable)


def longest(events, url, usable):
    start = next(event for event in events
                 if event["name"] == "navigationStart"
                 and event.get("args", {}).get("data", {}).get("documentLoaderURL") == url)
    process = start["pid"]
    thread = next(event["tid"] for event in events
                  if event["ph"] == "M" and event["name"] == "thread_name"
                  and event["pid"] == process and event["args"]["name"] == "CrRendererMain")
    tasks = sorted((event for event in events
                    if event["ph"] == "X" and event["name"] == "RunTask"
                    and event["pid"] == process and event["tid"] == thread),
                   key=lambda event: event["ts"])
    end = start["ts"] + usable * 1000  # trace times are in microseconds
    most, reach = 0, start["ts"]
    for task in tasks:
        if task["ts"] >= end:
            break
        finish = task["ts"] + task["dur"]
        if finish <= reach:  # before the window, or within a task already counted
            continue
        most, reach = max(most, task["dur"]), finish
    return most / 1000
