-- A window of the game's size, frames as fast as they go.
function love.conf(t)
  t.window.title = "love_bench"
  t.window.width = 640
  t.window.height = 960
  t.window.vsync = 0
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
end
