#!/usr/bin/lua
msnMgr:addMessage("hello")
if x then error("boom") end
